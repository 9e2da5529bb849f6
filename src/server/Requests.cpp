/*
 * Turns a request body into a ParsedRequest and then into the reply text. Parsing checks the
 * credentials before it looks at the action, and for kinds that read ahead it also converts the
 * upload, so answering has only the kind's handler left to run.
 */
#include "server/Requests.h"

#include "server/Limits.h"

namespace rf::server {

ParsedRequest parseRequest(std::string_view body, const ServerSettings& settings) {
  if (body.size() > kMaxBodyBytes) refuse(413, "the request is too large");
  ParsedRequest out;
  out.fields = std::make_unique<FormFields>(formDecode(body));
  out.input = std::make_unique<Input>(*out.fields);
  const Input& in = *out.input;
  checkCredentials(in, settings);
  const auto action = in.raw("action");
  if (!action) refuse(400, "action is missing");
  out.kind = findKind(*action);
  if (!out.kind) refuse(400, "unknown action");
  (void)in.number("version", 0, kMaxAmount);
  if (out.kind->readsAhead) {
    out.upload = std::make_unique<UploadData>(readUploadData(in, out.kind->action));
    // The writer needs no more of an upload than who sent it: the rest is let go on this thread.
    auto kept = std::make_unique<FormFields>(FormFields{{"uID", std::string(*in.raw("uID"))},
                                                        {"action", std::string(out.kind->action)}});
    // This destroys the Input that `in` refers to, so `in` must not be used below.
    out.input = std::make_unique<Input>(*kept);
    out.fields = std::move(kept);
  }
  return out;
}

std::string answerRequest(const ParsedRequest& request, Context& ctx, const ServerSettings& settings) {
  // The handler fills a Reply of its own, since TYPE and the notices go out ahead of its fields
  // and the handler may still choose the type, as answerAllyAction does.
  Reply answer;
  ctx.upload = request.upload.get();
  request.kind->answer(*request.input, ctx, answer);
  Reply out;
  out.put("TYPE", answer.type().empty() ? request.kind->action : std::string_view(answer.type()));
  putNotices(out, settings);
  std::string body = out.body();
  const std::string rest = answer.body();
  if (!rest.empty()) {
    body += '&';
    body += rest;
  }
  return body;
}

}  // namespace rf::server
