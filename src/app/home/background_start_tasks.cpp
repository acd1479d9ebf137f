/*
 * Runs the delayed content loads and the database hooks so that a failure in one does not stop the
 * others. start arms the delay timer, loadExternalData sets the count of running loads and sends
 * the queries through runLoad, and loadEnded counts down until the overall timer can be stopped.
 * The database and query callbacks hold alive_ weakly; close resets it, so a late call finds it
 * gone before touching the object. A closed object cannot be started again.
 */
#include "app/home/background_start_tasks.h"

#include "model/required.h"

#include <stdexcept>

namespace halvex::app {
namespace {

class ContentLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace

BackgroundStartTasks::BackgroundStartTasks(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , deps_(std::move(dependencies))
    , alive_(std::make_shared<bool>(true)) {
    // The clock has to be checked before createTimer is called on it below.
    model::required(deps_.clock, "BackgroundStartTasks", "a clock");
    model::required(deps_.reporter, "BackgroundStartTasks", "a crash reporter");
    model::required(deps_.content, "BackgroundStartTasks", "the content queries");
    model::required(deps_.cars, "BackgroundStartTasks", "the car catalogue");
    externalDataTimer_ = deps_.clock->createTimer();
    allLoadsTimer_ = deps_.clock->createTimer();
}

BackgroundStartTasks::~BackgroundStartTasks() {
    close();
}

void BackgroundStartTasks::start() {
    if (!alive_) {
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    if (deps_.whenDatabaseReady) {
        deps_.whenDatabaseReady([this, alive] {
            if (!alive.lock()) {
                return;
            }
            // The services start before the profile is restored. Each hook has its own try block,
            // so when the first one throws, the second still runs; a hook that was not set is
            // skipped.
            for (const auto& task : {deps_.startDatabaseServices, deps_.restoreShiftProfile}) {
                if (!task) {
                    continue;
                }
                try {
                    task();
                } catch (...) {
                    deps_.reporter->captureException(std::current_exception());
                }
            }
        });
    }
    // This callback holds a bare pointer to the object and makes no alive_ check. It relies on
    // close(), which the destructor also calls, to stop the timer.
    externalDataTimer_->start(kExternalDataDelay, [this] { loadExternalData(); });
}

void BackgroundStartTasks::close() {
    if (!alive_) {
        return;
    }
    // Resetting the token first turns away database and query callbacks and makes a second close()
    // return at once.
    alive_.reset();
    externalDataTimer_->stop();
    allLoadsTimer_->stop();
    for (auto& timer : loadTimers_) {
        timer->stop();
    }
}

cloud::GraphQLRequest BackgroundStartTasks::modalPromosQuery() {
    return {"query Modals { modalPromos(orderBy: createdAt_DESC, stage: PUBLISHED, first: 100) { id title "
            "subtitle "
            "description buttonText url defaultImage { url } oneTime buttonColor { hex } } }",
            nullptr};
}

cloud::GraphQLRequest BackgroundStartTasks::bannerPromosQuery() {
    return {
        "query bannerPromos { bannerPromos(orderBy: createdAt_DESC, stage: PUBLISHED, first: 10) { id title "
        "subtitle backgroundColor { hex } buttonText buttonUrl icon { url } modalPromo { id } } }",
        nullptr};
}

cloud::GraphQLRequest BackgroundStartTasks::carsQuery(const std::string& recordId) {
    // The record id travels as a variable, never inside the document.
    return {"query Cars($id: ID!) { car(where: { id: $id }) { cars } }", nlohmann::json{{"id", recordId}}};
}

void BackgroundStartTasks::loadExternalData() {
    const bool loadCars = !deps_.carListRecordId.empty();
    // Set before the first runLoad, because loadEnded ignores an end while the count is 0. The
    // number must match the runLoad calls below: 3 with a car record, 2 without.
    loadsRunning_ = loadCars ? 3 : 2;
    allLoadsTimer_->start(kAllLoadsTimeout, [this] {
        if (loadsRunning_ > 0) {
            deps_.reporter->captureMessage("External data loading timed out", model::CrashLevel::warning);
        }
    });
    runLoad("modalPromos", modalPromosQuery(), [this](const nlohmann::json& data) {
        // No list at all is the service with nothing published: no
        // promotions, nothing to report. A list of another form is a fault.
        const auto list = data.find("modalPromos");
        if (list == data.end() || list->is_null()) {
            modalPromos_.clear();
        } else if (!list->is_array()) {
            throw ContentLoadError("modal promotions: the list is not a list");
        } else {
            // The member is assigned only once the conversion has returned. If it throws, the
            // previous promotions stay, the signal is not sent, and runLoad reports the exception.
            modalPromos_ = shell::modalPromosFromContent(*list);
        }
        emit modalPromosChanged();
    });
    runLoad("bannerPromos", bannerPromosQuery(), [this](const nlohmann::json& data) {
        const auto list = data.find("bannerPromos");
        if (list == data.end() || list->is_null()) {
            bannerPromos_.clear();
        } else if (!list->is_array()) {
            throw ContentLoadError("banner promotions: the list is not a list");
        } else {
            bannerPromos_ = shell::bannerPromosFromContent(*list);
        }
        emit bannerPromosChanged();
    });
    if (!loadCars) {
        // No record is configured: asking would only fail, every start.
        return;
    }
    runLoad("carsData", carsQuery(deps_.carListRecordId), [this](const nlohmann::json& data) {
        const auto car = data.find("car");
        // A null car fails is_object() too, so an answer without the record is reported like a
        // malformed one.
        if (car == data.end() || !car->is_object() || !car->contains("cars")) {
            throw ContentLoadError("car list: no list in the answer");
        }
        // Checked whole first: a bad or empty list keeps the current table.
        deps_.cars->replaceFromContentList(nlohmann::ordered_json::parse((*car)["cars"].dump()));
        emit carsReplaced();
    });
}

void BackgroundStartTasks::runLoad(std::string_view box, cloud::GraphQLRequest request,
                                   std::function<void(const nlohmann::json& data)> store) {
    // One answer per load: the first of the service's answer and the time-out.
    auto ended = std::make_shared<bool>(false);
    auto timer = deps_.clock->createTimer();
    std::weak_ptr<bool> alive = alive_;
    // The callbacks run after this function has returned, when the text behind the view may be
    // gone, so they carry their own copy.
    const std::string name(box);
    timer->start(kLoadTimeout, [this, ended, name] {
        if (*ended) {
            return;
        }
        *ended = true;
        deps_.reporter->captureException(
            std::make_exception_ptr(ContentLoadError(name + ": no answer within 5 s")));
        loadEnded();
    });
    // Keeps the timer beyond this function and within reach of close().
    loadTimers_.push_back(std::move(timer));
    deps_.content->query(box, std::move(request),
                         [this, alive, ended, name, store = std::move(store)](cloud::GraphQLResult result) {
                             // The token is tested before any member is used, since the object may
                             // no longer exist when the answer comes.
                             if (!alive.lock() || *ended) {
                                 return;
                             }
                             *ended = true;
                             try {
                                 if (!result.ok()) {
                                     throw ContentLoadError(name + ": " +
                                                            (result.errors.empty() ? std::string("no data")
                                                                                   : result.errors.front()));
                                 }
                                 // Runs inside the try block so that a throwing store is reported
                                 // and the load still reaches loadEnded.
                                 store(result.data);
                             } catch (...) {
                                 deps_.reporter->captureException(std::current_exception());
                             }
                             loadEnded();
                         });
}

void BackgroundStartTasks::loadEnded() {
    // With three loads the count goes 3, 2, 1, 0, and the last step stops the overall timer before
    // it can warn.
    if (loadsRunning_ > 0 && --loadsRunning_ == 0) {
        allLoadsTimer_->stop();
    }
}

} // namespace halvex::app
