#include "UI/Controls/Slider.h"

#include "UI/KeyTable.h"
#include "UI/Shapes.h"

#include <QMouseEvent>

#include <cmath>

namespace orv {
namespace {

constexpr int knobSize = 16;

class SliderElement : public Element {
public:
    SliderElement(Binding<int> value, int minimum, int maximum)
        : m_value(std::move(value))
        , m_minimum(minimum)
        , m_maximum(maximum)
    {
        setFocusPolicy(Qt::StrongFocus);
        onRefresh([this] { update(); });
        const KeyTable keys{
            {Qt::Key_Left, Modifier::Any, [this] { choose(current() - 1); }},
            {Qt::Key_Right, Modifier::Any, [this] { choose(current() + 1); }},
            {Qt::Key_Home, Modifier::Any, [this] { choose(m_minimum); }},
            {Qt::Key_End, Modifier::Any, [this] { choose(m_maximum); }},
        };
        handlers().key = [keys](const QKeyEvent& event) { return keys.handle(event); };
    }

private:
    [[nodiscard]] int current() const { return std::clamp(m_value.get(), m_minimum, m_maximum); }
    [[nodiscard]] QRectF track() const { return {knobSize / 2.0 + 2, height() / 2.0 - 2, width() - knobSize - 4.0, 4}; }

    void choose(int value)
    {
        value = std::clamp(value, m_minimum, m_maximum);
        if (value != m_value.get())
            m_value.set(value);
        scheduleRefresh();
    }

    void mousePressEvent(QMouseEvent* event) override { mouseMoveEvent(event); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        const double fraction = (event->position().x() - track().left()) / track().width();
        if (event->buttons() & Qt::LeftButton)
            choose(qRound(std::lerp(m_minimum, m_maximum, fraction)));
    }

    void paintContent(QPainter& painter, const QRect&) override
    {
        QRectF filled = track();
        filled.setWidth(filled.width() * (current() - m_minimum) / (m_maximum - m_minimum));
        QRectF knob(0, 0, knobSize, knobSize);
        knob.moveCenter({filled.right(), filled.center().y()});

        fillRounded(painter, track(), capsule, Theme::quaternary);
        fillRounded(painter, filled, capsule, Theme::accent);
        fillRounded(painter, knob.translated(0, 1), capsule, Theme::black(0.3));
        fillRounded(painter, knob, capsule, Theme::white());
    }

    [[nodiscard]] QAccessible::Role accessibleRole() const override { return QAccessible::Slider; }
    [[nodiscard]] QString accessibleValue() const override { return QString::number(current()); }

    Binding<int> m_value;
    int m_minimum;
    int m_maximum;
};

} // namespace

View Slider(const QString& name, const Binding<int>& value, int minimum, int maximum)
{
    return View(new SliderElement(value, minimum, maximum))
        .fillWidth()
        .minWidth(80)
        .height(22)
        .radius(capsule)
        .named(name);
}

} // namespace orv
