#include "Core/Panels/ToastView.h"

#include "Base/Async.h"
#include "UI/Kit.h"

#include <QTimer>

namespace orv {
namespace {

constexpr int slotSize = 40;

View thumbnail(const QImage& image)
{
    return Layers{
        Picture(image, Picture::Mode::Fill).size(slotSize, slotSize).radius(7).border(Theme::white(0.18)),
        Symbol("checkmark")
            .fontSize(9)
            .bold()
            .color(Theme::white())
            .size(17, 17)
            .background(Theme::green)
            .border(Theme::black(0.55))
            .radius(capsule)
            .placed(Qt::AlignRight | Qt::AlignBottom),
    }
        .size(slotSize + 10, slotSize + 10);
}

View leading(const ToastModel& model)
{
    const auto identity = [&model]() -> QString {
        const ToastContent& content = model.content();
        if (content.showsSpinner)
            return "spinner";
        if (!content.assetIcon.isEmpty())
            return "asset-" + content.assetIcon;
        return content.thumbnail.isNull() ? "icon-" + content.icon
                                          : "thumb-" + QString::number(content.thumbnail.cacheKey());
    };
    const auto build = [&model](const QString&) -> View {
        const ToastContent& content = model.content();
        if (content.showsSpinner)
            return Spinner(20);
        if (!content.assetIcon.isEmpty())
            return Artwork(content.assetIcon).size(slotSize, slotSize);
        if (!content.thumbnail.isNull())
            return thumbnail(content.thumbnail);
        return Symbol(content.icon).fontSize(20).color([&model] { return model.content().iconColor; });
    };
    // The slot is 5 larger on each side than it counts for, so that the thumbnail's badge can overhang.
    return Dynamic(identity, build)
        .transition(toastMorph, 0.8)
        .centered()
        .size(slotSize + 10, slotSize + 10)
        .margin(-5);
}

View texts(const ToastContent& content)
{
    return Column{
        Text(content.title).semibold().lineLimit(3),
        Text(content.detail)
            .style(TextStyle::Callout)
            .design(content.detailMonospaced ? Theme::Design::Monospaced : Theme::Design::Default)
            .secondary()
            .lineSpacing(2)
            .lineLimit(std::max(content.detailLineLimit, 1))
            .truncateMiddle()
            .visible(!content.detail.isEmpty()),
        Row{Text(content.keysPrefix).style(TextStyle::Callout).secondary().visible(!content.keysPrefix.isEmpty()),
            KeyCaps(content.keys)}
            .spacing(6)
            .visible(!content.keys.isEmpty()),
    }
        .spacing(content.keys.isEmpty() ? 2 : 8)
        .maxWidth(420);
}

View CountdownRing(const ToastModel& model, const Action& onClose)
{
    const auto isHovered = std::make_shared<bool>(false);
    const View ring = Canvas([&model](QPainter& painter, const QRectF& rect) {
        const QRectF circle = rect.adjusted(1.5, 1.5, -1.5, -1.5);
        const double fraction = std::chrono::duration<double>(model.remaining()) / model.duration();
        painter.setPen(QPen(Theme::white(0.12), 2.5));
        painter.drawEllipse(circle);
        painter.setPen(QPen(Theme::secondary, 2.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(circle, 90 * 16, -qRound(fraction * 360 * 16));
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(model.remaining()).count();
        painter.setFont(Theme::font(seconds < 100 ? 10 : 8, QFont::DemiBold));
        painter.drawText(rect, Qt::AlignCenter, QString::number(seconds));
    });
    auto* ticks = new QTimer(ring.element());
    QObject::connect(ticks, &QTimer::timeout, ring.element(), qOverload<>(&QWidget::update));
    ring.size(26, 26).onAppear([ticks] { ticks->start(100ms); }).onDisappear([ticks] { ticks->stop(); });

    const Layers faces{
        ring.visible([isHovered] { return !*isHovered; }),
        Symbol("xmark.circle.fill").style(TextStyle::Title2).secondary().visible([isHovered] { return *isHovered; }),
    };
    return PlainButton(faces, onClose).size(26, 26).toolTip("Dismiss").onHover([isHovered](bool now) {
        *isHovered = now;
    });
}

} // namespace

void ToastModel::present(ToastContent content, std::chrono::milliseconds duration)
{
    m_content = std::move(content);
    m_duration = duration;
    m_end.setRemainingTime(duration);
    Q_EMIT changed();
}

bool ToastModel::showsCountdown() const
{
    return !m_content.showsSpinner && m_duration >= 10s;
}

View ToastView(const ToastModel& model, const Action& onClose)
{
    const auto wording = [&model] {
        const ToastContent& c = model.content();
        return std::tuple(c.title, c.detail, c.detailLineLimit, c.detailMonospaced, c.keys, c.keysPrefix);
    };
    const auto control = [&model, onClose](bool showsCountdown) -> View {
        return showsCountdown ? CountdownRing(model, onClose)
                              : SymbolButton("xmark.circle.fill", "Dismiss", onClose).tertiary();
    };
    return Row{
        leading(model),
        Dynamic(wording, [&model](const auto&) { return texts(model.content()); }).transition(toastMorph).fillWidth(),
        Dynamic([&model] { return model.showsCountdown(); }, control).transition(toastMorph).centered().size(26, 26),
    }
        .spacing(12)
        .padding(16, 12)
        .observing(model)
        .onClick([&model] {
            if (const Action onTap = model.content().onTap)
                onTap();
        });
}

} // namespace orv
