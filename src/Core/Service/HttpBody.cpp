#include "Core/Service/HttpBody.h"

#include "Core/Storage/Json.h"

namespace orv {

HttpBody HttpBody::json(const QJsonObject& object)
{
    return {"application/json", {printJson(object)}};
}

} // namespace orv
