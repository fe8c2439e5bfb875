#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace corvane {

struct HttpResult {
    /// No answer came.
    bool isNetworkError = false;
    /// The answer was not one of success.
    bool isHttpError = false;
};

/// Requests to web servers. These do leave the machine.
class HttpService {
public:
    using Headers = std::map<std::string, std::string>;

    static std::unique_ptr<HttpService> create();
    virtual ~HttpService() = default;

    /// Only to "http" and "https" addresses; redirections are not followed. `done` runs in a later frame.
    virtual void post(const std::string& address, const Headers& headers, const std::string& body,
                      Callback<HttpResult> done) = 0;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string escapeForUrl(std::string_view text);

}  // namespace corvane
