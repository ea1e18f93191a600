#pragma once

#include "Core/Panels/PalettePanel.h"

#include <QElapsedTimer>
#include <QTimer>

namespace orv {

/// Everything that tool panels have in common: the window, where it opens, taking the keyboard and giving it back,
/// closing when the user clicks elsewhere, and the way back to the launcher. The window is made on first use.
class PanelHost : public QObject {
public:
    enum class OnFocusLoss {
        Close,
        CloseUnlessDraggedOnto, ///< Waits for the pointer's button, and stays if it is released over the card.
        Stay,
    };

    struct Options {
        QString title;
        /// A height of 0 follows the content.
        QSize cardSize;
        int cornerRadius = 16;
        bool isMovable = false;
        /// A tool's panel is what the launcher brings forward in its own place while it is showing.
        bool isToolPanel = true;
        /// Where the user leaves it is remembered under "<originKey>.originX" and ".originY".
        QString originKey;
        OnFocusLoss onFocusLoss = OnFocusLoss::Close;
        /// While it says true, a loss of focus leaves the panel open.
        std::function<bool()> staysWithoutFocus;

        std::function<View()> content;
        /// Sees each key press before the focused control does, and returns true to keep it.
        std::function<bool(const QKeyEvent&)> onKey;
        /// After every closing, whatever caused it: the place to cancel a request.
        Action onClose;
        /// Replaces the closing on a loss of focus, for a panel that fades out or asks its model first.
        Action dismiss;
        /// Replaces the usual placement.
        std::function<void(PalettePanel&)> place;
    };

    /// Keeps the panel from closing on a loss of focus for as long as it lives.
    using Hold = std::shared_ptr<void>;

    explicit PanelHost(Options options);
    ~PanelHost() override;

    /// True from `show` until it closes, also while it has stepped aside.
    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    [[nodiscard]] bool returnsToLauncher() const { return m_returnsToLauncher; }
    /// For a panel that opens later than the launcher's flag lasts, such as after a snip.
    void setReturnsToLauncher(bool returns) { m_returnsToLauncher = returns; }

    /// Opens it, or brings it to the front.
    void show();
    /// Closes it and hands the keyboard back to the window that the user was in.
    void hide();
    /// The same, and then reopens the launcher if that is where the user came from: what Escape does.
    void goBack();
    /// What a tool's hot key does: closes it when open, and otherwise runs `prepare` and opens it afresh.
    void toggle(const std::function<void()>& prepare = {});

    /// For a file dialog. The panel takes the keyboard again when the hold ends.
    [[nodiscard]] Hold stayUp();
    /// For a snip: leaves the screen without closing, and returns to the same place when the hold ends.
    [[nodiscard]] Hold stepAside();

    /// `fixedEdge` is the top or the bottom: the one that stays where it is.
    void setCardSize(QSize size, Qt::Edge fixedEdge = Qt::TopEdge);
    /// Glides to that size from the top edge while it is on the screen.
    void animateCardSize(QSize size);
    PalettePanel& panel();

private:
    enum class Focus { HandBack, Leave };

    void close(Focus focus);
    void leaveScreen(Focus focus);
    void place();
    void rememberOrigin();
    void fitCard();
    void judgeFocusLoss();

    Options m_options;
    std::unique_ptr<PalettePanel> m_panel;
    Animated m_glidingHeight{0, [this] { fitCard(); }};
    QTimer m_focusCheck;
    QElapsedTimer m_sinceShown;
    int m_holds = 0;
    bool m_isOpen = false;
    bool m_returnsToLauncher = false;
    bool m_sawDrag = false;
};

} // namespace orv
