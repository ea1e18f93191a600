#pragma once

#include "UI/View.h"

namespace orv {

class QuickQuestionModel;

/// What the card of Ask AI asks its controller for.
struct QuickQuestionActions {
    Action addSnip;
    Action attachFile;
};

/// The card of Ask AI around its question field.
View QuickQuestionView(QuickQuestionModel& model, const View& field, const QuickQuestionActions& actions);

} // namespace orv
