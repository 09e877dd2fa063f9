/*
 * Fetches over libcurl, with a thread for each request. WebGet starts the thread and checks a
 * future until the answer is there, so the awaiting flow does not block its own thread. The thread
 * runs one Transfer, which pumps a single curl handle until it is done or a stop is requested. A
 * count of unanswered requests, shared under a mutex, lets AwaitWebAnswers block until it falls to
 * zero.
 */
#include "platform/services/web.h"

#include <curl/curl.h>

#include <cmath>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/core/version.h"

namespace platform {

namespace {

// curl_easy_setopt is variadic and reads these options as long, so an int here would be passed
// wrongly.
constexpr long SILENCE_LIMIT_SECONDS = 30;
constexpr long MAX_REDIRECTS = 5;

// The requests whose answers have not come yet, over all threads.
std::mutex underWayMutex;
std::condition_variable answered;
int underWay = 0;

void CountUnderWay(int change) {
    {
        const std::scoped_lock lock(underWayMutex);
        underWay += change;
    }
    // The lock is released by now, so a woken waiter can take it at once.
    answered.notify_all();
}

// One GET, from start to end on the calling thread.
class Transfer {
public:
    explicit Transfer(WebRequest request) : _request(std::move(request)) {}

    // For one use only, as it moves the body out.
    WebResponse Run(std::stop_token stop) {
        if (!_easy || !_multi) return {.error = "the request could not be started"};
        Configure();
        curl_multi_add_handle(_multi.get(), _easy.get());
        const CURLcode result = Pump(stop);
        curl_multi_remove_handle(_multi.get(), _easy.get());

        long code = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &code);
        std::string error = Describe(result, code);
        // Braces evaluate from left to right, so error.empty() is read before the move. A failure
        // also carries the body received so far, such as the page of a 404.
        return {error.empty(), code, std::move(_body), std::move(error)};
    }

private:
    void Configure() {
        CURL* easy = _easy.get();
        curl_easy_setopt(easy, CURLOPT_URL, _request.url.c_str());
        // libcurl copies string options, so the temporary may die after this call.
        curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Pawline/" + std::string(AppVersion())).c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // A redirect never gives up encryption.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, _request.url.starts_with("http:") ? "http,https" : "https");
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds());
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, SILENCE_LIMIT_SECONDS);
        // Fails a transfer that stays below 1 byte a second for the whole silence limit; a slow
        // but steady one goes on until the timeout.
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SILENCE_LIMIT_SECONDS);
        // Keeps libcurl from using signals for its timeouts, which would not be thread-safe here.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Cancelling must not wait for a name server.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    }

    // Rounded up, since no time at all would mean no bound.
    long TimeoutMilliseconds() const {
        // 0.4 ms becomes 1, where cutting it off would give 0, which libcurl takes as unlimited.
        return static_cast<long>(std::ceil(std::chrono::duration<double, std::milli>(_request.timeout).count()));
    }

    // Uses the multi interface because its poll can be interrupted: a stop request calls
    // curl_multi_wakeup, which may be called from another thread. A wakeup that comes before the
    // poll makes the next poll return at once, so it is not lost.
    CURLcode Pump(std::stop_token stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
        int count = 0;
        while (!stop.stop_requested() && curl_multi_perform(_multi.get(), &count) == CURLM_OK) {
            // With one handle in the set, the first message is the result of this transfer.
            if (const CURLMsg* done = curl_multi_info_read(_multi.get(), &count)) return done->data.result;
            curl_multi_poll(_multi.get(), nullptr, 0, 1000, nullptr);
        }
        return CURLE_ABORTED_BY_CALLBACK;
    }

    // libcurl always passes 1 as the second argument and the byte count as the third. The check
    // comes before the append, so the body stays within maxBytes: with a limit of 100 and 90 held,
    // 10 more are taken and 11 abort the transfer.
    static size_t Receive(char* data, size_t, size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        transfer._isTooLarge = transfer._body.size() + size > transfer._request.maxBytes;
        if (transfer._isTooLarge) return CURL_WRITEFUNC_ERROR;
        transfer._body.append(data, size);
        return size;
    }

    // Empty for a success.
    std::string Describe(CURLcode result, long code) const {
        // Asked first, since curl itself would report only a failed write.
        if (_isTooLarge) return "the response is larger than " + std::to_string(_request.maxBytes) + " bytes";
        if (result != CURLE_OK) return curl_easy_strerror(result);
        // Whole division keeps the class of the status: 204 gives 2 and succeeds, 304 gives 3 and
        // fails.
        return code / 100 == 2 ? "" : "HTTP status " + std::to_string(code);
    }

    WebRequest _request;
    std::string _body;
    bool _isTooLarge = false;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
};

}  // namespace

Task<WebResponse> WebGet(WebRequest request) {
    // A static local is initialized once, even if several threads arrive together, and before the
    // first handle is made.
    [[maybe_unused]] static const CURLcode startedOnce = curl_global_init(CURL_GLOBAL_DEFAULT);

    std::promise<WebResponse> answer;
    std::future<WebResponse> response = answer.get_future();
    // Counted before the thread starts, so AwaitWebAnswers cannot miss a request that has only
    // just been made.
    CountUnderWay(1);
    // Cancelling the flow destroys this thread object, which stops the transfer.
    const std::jthread thread([request = std::move(request), answer = std::move(answer)](std::stop_token stop) mutable {
        try {
            answer.set_value(Transfer(request).Run(stop));
        } catch (...) {
            // An exception leaving the thread's function would end the program. This one is thrown
            // again by response.get() in the flow.
            answer.set_exception(std::current_exception());
        }
        // Comes after the answer is set, so a count of zero means that the futures are ready.
        CountUnderWay(-1);
    });
    co_await Wait([&response] { return response.wait_for(0s) == std::future_status::ready; });
    co_return response.get();
}

// The flows have yet to resume after this to take up their answers.
bool AwaitWebAnswers(Seconds limit) {
    std::unique_lock lock(underWayMutex);
    return answered.wait_for(lock, limit, [] { return underWay == 0; });
}

}  // namespace platform
