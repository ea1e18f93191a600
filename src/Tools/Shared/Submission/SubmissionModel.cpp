#include "Tools/Shared/Submission/SubmissionModel.h"

#include "Core/Panels/PaletteList.h"

namespace orv {

SubmissionModel::SubmissionModel(SubmissionForm form, Service& service)
    : m_form(std::move(form))
    , m_service(service)
{
}

void SubmissionModel::reset()
{
    cancel();
    m_categoryIndex = 0;
    m_message.clear();
    m_snips.clear();
    m_phase = Phase::Composing;
    Q_EMIT changed();
}

void SubmissionModel::select(int categoryIndex)
{
    if (m_phase == Phase::Composing)
        publish(m_categoryIndex, categoryIndex);
}

void SubmissionModel::cycleCategory(int step)
{
    select(steppedIndex(m_categoryIndex, step, static_cast<int>(m_form.categories.size())));
}

bool SubmissionModel::canAddSnip() const
{
    return m_phase == Phase::Composing && m_snips.size() < SubmissionForm::maxSnips;
}

void SubmissionModel::addSnip(QByteArray png, QImage thumbnail)
{
    if (!canAddSnip())
        return;
    m_snips.append({QUuid::createUuid(), std::move(png), std::move(thumbnail)});
    Q_EMIT changed();
}

void SubmissionModel::removeSnip(const QUuid& id)
{
    if (m_snips.removeIf([id](const SubmissionSnip& snip) { return snip.id == id; }))
        Q_EMIT changed();
}

bool SubmissionModel::canSubmit() const
{
    return m_phase == Phase::Composing && !m_message.trimmed().isEmpty();
}

Task<> SubmissionModel::submit()
{
    if (m_phase == Phase::Failed)
        publish(m_phase, Phase::Composing);
    if (!canSubmit())
        co_return;

    Submission submission{.category = category().id, .text = m_message.trimmed()};
    for (const SubmissionSnip& snip : std::as_const(m_snips))
        submission.snips.append(snip.png);
    publish(m_phase, Phase::Sending);

    const Run run = m_submission.begin();
    const Result<HttpReply> reply = co_await SubmissionClient::submit(m_service, m_form, submission, run);
    if (run.cancelled())
        co_return;
    m_failure = reply ? QString() : reply.error().message;
    publish(m_phase, reply ? Phase::Sent : Phase::Failed);
}

} // namespace orv
