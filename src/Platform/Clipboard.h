#pragma once

#include "Base/Async.h"
#include "Base/Result.h"
#include "Platform/WindowSystem.h"

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QWindow>

namespace orv {

/// The desktop's clipboard. Reading asks another application, which may be frozen, so every read has a deadline; the
/// reads that tell it apart from an empty clipboard fail with `unanswered()` when it passes.
class Clipboard : public QObject {
    Q_OBJECT
public:
    /// Bytes by MIME type. Text is UTF-8 under `textFormat`, whatever its owner calls it.
    using Content = QMap<QString, QByteArray>;
    static constexpr auto textFormat = "text/plain";

    /// The owner of the clipboard did not answer before the deadline.
    static Error unanswered();

    virtual Task<Result<QStringList>> formats() = 0;
    /// The bytes exactly as their owner offers them; nothing when it offers no such format.
    virtual Task<Result<std::optional<QByteArray>>> read(QString format) = 0;
    /// Offers `content` until somebody else copies. Empty content clears the clipboard.
    virtual void write(const Content& content) = 0;
    /// Grows with every copy, by anyone; Orv's own `write` counts at once, and only once.
    [[nodiscard]] virtual quint64 changeCount() const = 0;

    /// The selected text (PRIMARY), but only while the focused application owns it.
    virtual Task<std::optional<QString>> selectionOfFocusedWindow() = 0;
    /// The selected text (PRIMARY), whoever owns it, which is what a middle click pastes.
    virtual Task<std::optional<QString>> readSelection() = 0;
    /// The text of what another program is dropping on Orv's `window`, which offers it in `formats`. Ask before the
    /// drop is reported taken: some programs give their data up then.
    virtual Task<std::optional<QString>> readDrop(WId window, QStringList formats) = 0;
    /// Offers `text` as the selection, which is what terminals paste on Shift+Insert.
    virtual void writeSelection(const QString& text) = 0;

    /// Nothing when there is none, or its owner did not answer.
    Task<std::optional<QString>> readText();
    void writeText(const QString& text);
    /// Every format, so that `write` can put it all back.
    Task<Content> snapshot();

    /// Whether a fetch by `requestor` came from the application of `window`. A clipboard manager that reads every
    /// new copy is not the application that was told to paste. Where the desktop does not tell who fetched, every
    /// fetch counts.
    [[nodiscard]] virtual bool isFetchBy(quint64 requestor, const FocusedWindow& window) const;

Q_SIGNALS:
    void changed();
    /// Another application has taken the data of what Orv offers, as it does when it pastes. `requestor` is the window
    /// that asked for it, where the desktop tells; 0 where it does not.
    void fetched(quint64 requestor = 0);
};

} // namespace orv
