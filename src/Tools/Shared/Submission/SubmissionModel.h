#pragma once

#include "Base/Observable.h"
#include "Tools/Shared/Submission/SubmissionClient.h"

#include <QImage>
#include <QUuid>

namespace orv {

/// A captured piece of the screen.
struct SubmissionSnip {
    QUuid id;
    QByteArray png;
    QImage thumbnail; ///< Null when the bytes do not decode.

    bool operator==(const SubmissionSnip& other) const { return id == other.id; }
};

/// A draft, and its way to the service.
class SubmissionModel : public Observable {
public:
    /// `Failed` keeps the draft for another try.
    enum class Phase { Failed, Composing, Sending, Sent };

    SubmissionModel(SubmissionForm form, Service& service);

    [[nodiscard]] const SubmissionForm& form() const { return m_form; }
    [[nodiscard]] Phase phase() const { return m_phase; }
    [[nodiscard]] const QString& failure() const { return m_failure; }

    /// Abandons a running submission and empties the form.
    void reset();

    [[nodiscard]] int categoryIndex() const { return m_categoryIndex; }
    [[nodiscard]] const SubmissionCategory& category() const { return m_form.categories[m_categoryIndex]; }
    /// Only while composing.
    void select(int categoryIndex);
    void cycleCategory(int step);

    [[nodiscard]] const QString& message() const { return m_message; }
    void setMessage(QString message) { publish(m_message, std::move(message)); }

    [[nodiscard]] const QList<SubmissionSnip>& snips() const { return m_snips; }
    [[nodiscard]] bool canAddSnip() const;
    void addSnip(QByteArray png, QImage thumbnail);
    void removeSnip(const QUuid& id);

    [[nodiscard]] bool canSubmit() const;
    /// Sends the draft, also again after a failure.
    Task<> submit();
    /// Aborts the upload. The phase stays as it is until the next `reset`.
    void cancel() { m_submission.cancel(); }

private:
    SubmissionForm m_form;
    Service& m_service;
    LatestRequest m_submission;

    Phase m_phase = Phase::Composing;
    QString m_failure;
    int m_categoryIndex = 0;
    QString m_message;
    QList<SubmissionSnip> m_snips;
};

} // namespace orv
