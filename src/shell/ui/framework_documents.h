#pragma once
// Source documents opened through the framework's document manager: an
// already open file is activated instead of opened a second time.
#include "shell/open_document.h"

class wxDocManager;

namespace corvane {

class FrameworkDocuments : public SourceDocuments {
  public:
    explicit FrameworkDocuments(wxDocManager& manager) : manager_(manager) {}
    bool OpenSource(const std::string& path, const std::string& title) override;

  private:
    wxDocManager& manager_;
};

}  // namespace corvane
