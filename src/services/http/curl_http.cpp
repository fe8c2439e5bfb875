/*
 * Sends POST requests with libcurl on the game's own thread, without blocking a frame. `post`
 * waits one frame, then creates a `Transfer`, and `follow` polls it once per frame until it has a
 * result. Only the outcome is reported, as the body of the answer is thrown away.
 */
#include <curl/curl.h>
#include <fmt/format.h>

#include "engine/core/next_frame.h"
#include "engine/data/data_node.h"
#include "services/http/http_service.h"
#include "services/local_service.h"

namespace corvane {
namespace {

// A `long` because `curl_easy_setopt` is variadic and reads this option as one. The limit covers
// the whole transfer, connecting included.
constexpr long kTimeoutSeconds = 15;

// Must claim every byte as handled, since curl aborts a transfer whose callback returns less.
// Without a callback curl would write the answer to standard output.
std::size_t discard(char*, std::size_t size, std::size_t count, void*) { return size * count; }

/// One request, which makes progress whenever it is polled and never blocks.
class Transfer {
public:
    Transfer(const std::string& address, const HttpService::Headers& headers, const std::string& body) {
        for (const auto& [name, value] : headers)
            headerLines = curl_slist_append(headerLines, (name + ": " + value).c_str());
        curl_easy_setopt(request, CURLOPT_URL, address.c_str());
        curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(request, CURLOPT_HTTPHEADER, headerLines);
        // The size has to be set before the body, because `CURLOPT_COPYPOSTFIELDS` uses it to know
        // how much to copy. A body containing zero bytes is then sent whole.
        curl_easy_setopt(request, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(request, CURLOPT_COPYPOSTFIELDS, body.c_str());
        curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, &discard);
        curl_easy_setopt(request, CURLOPT_TIMEOUT, kTimeoutSeconds);
        curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
        curl_multi_add_handle(driver, request);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        curl_multi_remove_handle(driver, request);
        curl_easy_cleanup(request);
        curl_multi_cleanup(driver);
        // Curl does not copy the header list, so it is freed only after the request that refers to
        // it.
        curl_slist_free_all(headerLines);
    }

    /// None while it is under way.
    std::optional<HttpResult> poll() {
        int count = 0;
        // `count` is the number of transfers still running, here 1 or 0. The call after it reuses
        // the variable for the messages left in the queue.
        if (curl_multi_perform(driver, &count) == CURLM_OK && count > 0) return std::nullopt;

        const CURLMsg* outcome = curl_multi_info_read(driver, &count);
        // Timeouts, failed connections and refused protocols all end here. Curl hands out the
        // outcome only once, so a finished transfer must not be polled again.
        if (!outcome || outcome->data.result != CURLE_OK) return HttpResult{.isNetworkError = true};
        long status = 0;
        curl_easy_getinfo(request, CURLINFO_RESPONSE_CODE, &status);
        // Integer division keeps the class of the status: 204 gives 2 and is a success, while 302
        // and 404 give 3 and 4 and are errors.
        return HttpResult{.isHttpError = status / 100 != 2};
    }

private:
    CURL* request = curl_easy_init();
    CURLM* driver = curl_multi_init();
    curl_slist* headerLines = nullptr;
};

class CurlHttp final : public HttpService, public LocalService {
public:
    CurlHttp() : LocalService("http") {}

    void post(const std::string& address, const Headers& headers, const std::string& body,
              Callback<HttpResult> done) override {
        record("post", DataNode::map({{"address", address}}));
        // Address, headers and body are captured by value, since the caller's references may be
        // gone by the next frame.
        answerLater({this, [=, this](bool succeeded) {
                         if (!succeeded) return done({.isNetworkError = true});
                         follow(std::make_shared<Transfer>(address, headers, body), done);
                     }});
    }

private:
    // Shared ownership lets the waiting callback keep the transfer alive between frames. Once a
    // result is in, no new callback is made and the last owner cleans up the curl handles.
    void follow(const std::shared_ptr<Transfer>& transfer, const Callback<HttpResult>& done) {
        if (const std::optional<HttpResult> result = transfer->poll()) return done(*result);
        runNextFrame({this, [=, this] { follow(transfer, done); }});
    }
};

}  // namespace

std::unique_ptr<HttpService> HttpService::create() { return std::make_unique<CurlHttp>(); }

std::string escapeForUrl(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        const bool isPlain = kUnreserved.find(byte) != std::string_view::npos;
        // Works byte by byte, so a space becomes "%20" and the two UTF-8 bytes of "é" become
        // "%C3%A9". The cast keeps bytes above 127 from being formatted as negative numbers where
        // `char` is signed.
        escaped += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return escaped;
}

}  // namespace corvane
