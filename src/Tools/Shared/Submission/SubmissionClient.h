#pragma once

#include "Core/Service/Service.h"
#include "Tools/Shared/Submission/SubmissionForm.h"

namespace orv {

/// What the user sends.
struct Submission {
    QString category;
    QString text;
    QList<QByteArray> snips; ///< PNGs.
};

namespace SubmissionClient {

/// Sends it once. Only the reply's status counts.
Task<Result<HttpReply>> submit(Service& service, const SubmissionForm& form, const Submission& submission, Run run);

} // namespace SubmissionClient
} // namespace orv
