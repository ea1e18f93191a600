#include "Tools/Promptify/PromptifyResultController.h"

#include "Core/Panels/PanelViews.h"
#include "Tools/Shared/Copying/CopyButton.h"

namespace orv {
namespace {

constexpr int cardWidth = 520;
constexpr int headerHeight = 60;
constexpr int footerHeight = 40;
constexpr int textInset = 16;
constexpr int minBodyHeight = 72;
constexpr int maxBodyHeight = 380;

View thumbnail(const QImage& image)
{
    if (image.isNull())
        return Symbol("wand.and.stars").style(TextStyle::Title2).color(Theme::accent);
    return Picture(image, Picture::Mode::Fill).radius(8).border(Theme::white(0.18));
}

} // namespace

PromptifyResultController::PromptifyResultController(Clipboard& clipboard)
    : m_copier(clipboard)
    , m_keys{
          {Qt::Key_C, Modifier::Command, [this] { copy(); }},
          {Qt::Key_Escape, Modifier::Any, [this] { m_host.hide(); }},
      }
    , m_host({.title = "Image to Prompt",
              .cardSize = {cardWidth, 0},
              .isMovable = true,
              .onFocusLoss = PanelHost::OnFocusLoss::Stay,
              .content = [this] {
                  return Dynamic([this] { return m_result.get(); }, [this](const PromptifyResult& result) { return card(result); })
                      .observing(m_result);
              },
              .onKey = [this](const QKeyEvent& key) { return m_keys.handle(key); }})
{
}

void PromptifyResultController::show(PromptifyResult result)
{
    m_host.hide(); // The new card is placed afresh, wherever the user dragged the last one.
    m_result.set(std::move(result));
    copy();
    m_host.show();
}

View PromptifyResultController::card(const PromptifyResult& result)
{
    const Text prompt =
        SelectableText(result.prompt).wrapping().lineSpacing(3).padding(textInset).align(Qt::AlignLeft | Qt::AlignTop);
    const Row footer = PanelFooter(QStringList{"Ctrl+C copy", "esc close"},
                                   CopyButton("Copy Prompt", m_copier, [this] { copy(); }).small());
    return PanelCard(header(result), Scroll(prompt).minHeight(minBodyHeight).maxHeight(maxBodyHeight),
                     footer.height(footerHeight));
}

View PromptifyResultController::header(const PromptifyResult& result)
{
    return Row{
        thumbnail(result.sourceImage).size(40, 40),
        Column{
            Text("Image to Prompt").style(TextStyle::Headline),
            Text(result.styleLabel.isEmpty() ? "Copied to your clipboard"
                                             : result.styleLabel + " · copied to your clipboard")
                .style(TextStyle::Caption)
                .secondary(),
        }
            .spacing(2),
        Spacer(),
        SymbolButton("xmark.circle.fill", "Close (esc)", [this] { m_host.hide(); }).style(TextStyle::Title3).tertiary(),
    }
        .spacing(12)
        .padding(16, 0)
        .height(headerHeight);
}

} // namespace orv
