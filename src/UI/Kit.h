#pragma once

// Everything that a view is written with.

#include "UI/Controls/Button.h"
#include "UI/Controls/Picker.h"
#include "UI/Controls/Slider.h"
#include "UI/Controls/TextField.h"
#include "UI/Controls/Toggle.h"
#include "UI/Shapes.h"
#include "UI/Views/Dynamic.h"
#include "UI/Views/Form.h"
#include "UI/Views/Images.h"
#include "UI/Views/Progress.h"
#include "UI/Views/Scroll.h"
#include "UI/Views/Stacks.h"
#include "UI/Views/Text.h"
