#pragma once

#include "App/Onboarding/OnboardingModel.h"

namespace orv {

/// Opens the first-run window, and closes it with a hint when the user has been through it.
class OnboardingWindowController : public QObject {
public:
    static OnboardingWindowController& shared();

    /// A fresh window, in place of any that is open.
    void show(OnboardingStart start);
    /// For start-up: opens it where something is still missing.
    void showIfNeeded();

private:
    struct Walk;

    void finish();
    void discardWindow();

    Walk* m_walk = nullptr;
    QMetaObject::Connection m_firstFinding;
};

} // namespace orv
