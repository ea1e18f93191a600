#pragma once

#include "Core/Framework/Tool.h"

#include <QWidget>

namespace orv {

/// A tool that only counts how often it is activated.
struct TestTool : Tool {
    using Tool::Tool;

    int activations = 0;

    void activate() override { ++activations; }
    QWidget* makeSettingsView() override { return new QWidget; }
};

} // namespace orv
