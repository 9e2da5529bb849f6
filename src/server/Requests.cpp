#include "server/Requests.h"

#include "server/Limits.h"

namespace rf::server {

ParsedRequest parseRequest(std::string_view body, const ServerSettings& settings) {
  if (body.size() > kMaxBodyBytes) refuse(413, "the request is too large");
  ParsedRequest out;
  out.fields = formDecode(body);
  const Input in(out.fields);
  checkCredentials(in, settings);
  const auto action = in.raw("action");
  if (!action) refuse(400, "action is missing");
  out.kind = findKind(*action);
  if (!out.kind) refuse(400, "unknown action");
  (void)in.number("version", 0, kMaxAmount);
  return out;
}

std::string answerRequest(const ParsedRequest& request, Context& ctx, const ServerSettings& settings) {
  const Input in(request.fields);
  Reply answer;
  request.kind->answer(in, ctx, answer);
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
