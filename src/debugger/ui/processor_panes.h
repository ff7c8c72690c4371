#pragma once
// The five processor-model panes: their list windows and their parsers.
namespace corvane {

class DebugPaneContext;

void InstallProcessorPanes(DebugPaneContext& context);

}  // namespace corvane
