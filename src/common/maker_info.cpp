#include "common/maker_info.h"

#include <utility>

namespace corvane {

namespace {
MakerAddresses& Shown() {
    static MakerAddresses addresses;
    return addresses;
}
}  // namespace

const MakerAddresses& ShownMakerAddresses() {
    return Shown();
}

void SetShownMakerAddresses(MakerAddresses addresses) {
    Shown() = std::move(addresses);
}

}  // namespace corvane
