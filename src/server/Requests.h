#pragma once
// One request from its body to its reply: decoded, its credentials checked, then answered by its
// kind inside the transaction the caller holds.
#include <memory>
#include <string>
#include <string_view>

#include "core/FormEncoding.h"
#include "server/RequestKinds.h"

namespace rf::server {

struct ParsedRequest {
  std::unique_ptr<FormFields> fields;
  std::unique_ptr<Input> input;  // reads *fields, which stays in place
  const Kind* kind = nullptr;
  std::unique_ptr<UploadData> upload;  // for the kinds that read ahead
};

// Throws Refusal for a body that is not a request of a known kind with the right pass key.
ParsedRequest parseRequest(std::string_view body, const ServerSettings& settings);
// The reply body; throws Refusal when the request is refused.
std::string answerRequest(const ParsedRequest& request, Context& ctx, const ServerSettings& settings);

}  // namespace rf::server
