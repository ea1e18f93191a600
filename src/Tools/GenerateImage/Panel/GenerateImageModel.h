#pragma once

#include "Tools/GenerateImage/Choices/GenerateImageSettings.h"
#include "Tools/GenerateImage/History/GenerateImageHistory.h"
#include "Tools/GenerateImage/Panel/GeneratedImageResult.h"
#include "Tools/GenerateImage/Photos/ReferenceImage.h"

#include <QTimer>

namespace orv {

enum class GenerateMode { Create, Edit };

/// The whole state of the generation panel. It is also `changed` when the settings or the history are.
class GenerateImageModel : public Observable {
public:
    static constexpr qsizetype maxPromptBytes = 4096;

    /// What the panel is: where several apply, the first wins.
    enum class Stage { History, Chooser, Compose };
    /// What the compose card shows between its dividers: where several apply, the first wins.
    enum class Content { Result, Generating, Error, AwaitingPhoto, Editing, Creating };

    struct Pending {
        QString prompt;
        QDateTime since;
    };

    GenerateImageModel(GenerateImageSettings& settings, GenerateImageHistory& history);

    [[nodiscard]] const ImageChoices& choices() const { return m_settings.get(); }
    [[nodiscard]] const GenerateImageHistory& history() const { return m_history; }
    [[nodiscard]] Stage stage() const;
    [[nodiscard]] Content content() const;
    [[nodiscard]] int stageHeight() const;

    /// An empty composer on the same model.
    void reset();
    /// An empty composer behind the model chooser.
    void startOver();

    // The model and its chooser.
    [[nodiscard]] const ImageGenModelInfo& model() const { return infoOf(choices().model); }
    [[nodiscard]] bool isChoosingModel() const { return m_isChoosingModel; }
    [[nodiscard]] ImageGenModel highlightedModel() const { return m_highlightedModel; }
    /// Also makes it the default.
    void setModel(ImageGenModel model);
    void beginChoosingModel();
    void moveModelHighlight(int step);
    void confirmChosenModel(ImageGenModel model);

    // Composing.
    [[nodiscard]] const QString& prompt() const { return m_composer.prompt; }
    [[nodiscard]] qsizetype promptBytes() const { return prompt().toUtf8().size(); }
    [[nodiscard]] GenerateMode mode() const { return m_composer.mode; }
    [[nodiscard]] const QList<ReferenceImage>& referenceImages() const { return m_composer.referenceImages; }
    [[nodiscard]] const std::optional<QString>& errorMessage() const { return m_composer.errorMessage; }
    void setPrompt(const QString& prompt) { publish(m_composer.prompt, prompt); }
    void setMode(GenerateMode mode) { publish(m_composer.mode, mode); }
    void toggleMode();
    /// Switches to editing, and says for a moment when photos were too large or too many.
    void attach(const QList<ReferenceImage>& photos);
    void removeReference(const QUuid& id);
    void showError(const QString& message);

    // Generating.
    [[nodiscard]] const std::optional<Pending>& pending() const { return m_composer.pending; }
    [[nodiscard]] bool isGenerating() const { return pending().has_value(); }
    void beginGenerating(const QString& prompt);
    /// Gives the prompt back, with the message that says why, if any.
    void abandonGenerating(const std::optional<QString>& message);
    void finishGenerating(GeneratedImageResult result);

    // The result.
    [[nodiscard]] const std::optional<GeneratedImageResult>& result() const { return m_composer.result; }
    [[nodiscard]] bool shows(const GeneratedImageResult& other) const;
    [[nodiscard]] bool hasSavedFile() const { return result() && result()->entry.savedPath; }
    /// What was copied a moment ago.
    [[nodiscard]] std::optional<ImageCopyMode> copiedKind() const { return m_composer.copiedKind; }
    void flashCopied(ImageCopyMode kind);
    /// Replaces the result by an edit of `photo`, with the prompt that made it.
    void refine(const ReferenceImage& photo);

    // The history list.
    [[nodiscard]] int historyIndex() const { return m_historyIndex; }
    [[nodiscard]] std::optional<GenHistoryEntry> selectedHistoryEntry() const;
    void toggleHistory();
    void moveHistorySelection(int step);
    /// Leaves the list for a past result, or for the news that its picture is gone.
    void showReopened(std::optional<GeneratedImageResult> result);

private:
    /// All that `reset` forgets.
    struct Composer {
        QString prompt;
        GenerateMode mode = GenerateMode::Create;
        QList<ReferenceImage> referenceImages;
        std::optional<Pending> pending;
        std::optional<GeneratedImageResult> result;
        std::optional<QString> errorMessage;
        std::optional<ImageCopyMode> copiedKind;
    };

    void setMessage(std::optional<QString> message);
    void setResult(std::optional<GeneratedImageResult> result);

    GenerateImageSettings& m_settings;
    GenerateImageHistory& m_history;
    Composer m_composer;
    bool m_isChoosingModel = true;
    ImageGenModel m_highlightedModel = ImageGenModel::NanoBanana;
    bool m_isShowingHistory = false;
    int m_historyIndex = 0;
    QTimer m_messageExpiry;
    QTimer m_copiedExpiry;
};

} // namespace orv
