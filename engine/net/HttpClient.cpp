#include "engine/net/HttpClient.h"

#include <algorithm>
#include <curl/curl.h>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long Milliseconds(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

std::string TrimLineEnd(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.pop_back();
    }
    return line;
}

}  // namespace

struct HttpClient::Transfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpRequest> request;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer() {
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        static_cast<Transfer*>(self)->request->responseText.append(data, size * count);
        return size * count;
    }

    // The last status line wins, so after redirects it is the final response's.
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        const std::string_view line(data, size * count);
        if (line.starts_with("HTTP/")) {
            static_cast<Transfer*>(self)->request->statusLine = TrimLineEnd(std::string(line));
        }
        return size * count;
    }
};

HttpClient::HttpClient(HttpSettings settings_) : settings(settings_) {
    InitCurlOnce();
    multi = curl_multi_init();
    if (multi == nullptr) {
        throw std::runtime_error("cannot start the HTTP client");
    }
}

HttpClient::~HttpClient() {
    for (auto& [easy, transfer] : transfers) {
        curl_multi_remove_handle(multi, easy);
        transfer->request->result = HttpResult::ConnectionError;
        transfer->request->error = "Request aborted";
    }
    transfers.clear();
    curl_multi_cleanup(multi);
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string_view url, const Headers& headers) {
    return Start(url, nullptr, headers);
}

std::shared_ptr<HttpRequest> HttpClient::Post(std::string_view url, std::string_view body, const Headers& headers) {
    return Start(url, &body, headers);
}

std::shared_ptr<HttpRequest> HttpClient::Start(std::string_view url, const std::string_view* body,
                                               const Headers& headers) {
    auto request = std::make_shared<HttpRequest>();
    auto transfer = std::make_unique<Transfer>();
    transfer->request = request;
    transfer->easy = curl_easy_init();
    if (transfer->easy == nullptr) {
        return HttpRequest::Failed("cannot start the request");
    }
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, std::string(url).c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(settings.connectTimeout));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(settings.totalTimeout));
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (body != nullptr) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->data());
    }
    for (const auto& [name, value] : headers) {
        transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
    }
    // Without this, curl holds back bodies over 1 KiB for a second awaiting "100 Continue".
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
        return HttpRequest::Failed("cannot start the request");
    }
    transfers.emplace(easy, std::move(transfer));
    return request;
}

void HttpClient::Poll() {
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg == CURLMSG_DONE) {
            Finish(message->easy_handle, message->data.result);
        }
    }
}

void HttpClient::Finish(void* easy, int code) {
    const auto found = transfers.find(easy);
    if (found == transfers.end()) {
        return;
    }
    Transfer& transfer = *found->second;
    HttpRequest& request = *transfer.request;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &request.status);
    if (code != CURLE_OK) {
        request.result = HttpResult::ConnectionError;
        request.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(code));
    } else if (request.status >= 400) {
        request.result = HttpResult::ProtocolError;
        request.error = request.statusLine.empty() ? "HTTP " + std::to_string(request.status) : request.statusLine;
    } else {
        request.result = HttpResult::Success;
    }
    curl_multi_remove_handle(multi, easy);
    transfers.erase(found);
}

}  // namespace engine
