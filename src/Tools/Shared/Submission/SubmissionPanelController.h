#pragma once

#include "Core/Panels/PanelHost.h"
#include "Tools/Shared/Submission/SubmissionModel.h"
#include "UI/KeyTable.h"

namespace orv {

/// The panel in which a submission is written. Every opening starts empty, and closing it abandons an upload.
class SubmissionPanelController {
public:
    SubmissionPanelController(const QString& title, const SubmissionForm& form);

    void toggle();

private:
    void addCategoryKeys();
    Task<> addSnip();

    SubmissionModel m_model;
    KeyTable m_keys;
    PanelHost m_host;
    bool m_isCapturingSnip = false;
};

} // namespace orv
