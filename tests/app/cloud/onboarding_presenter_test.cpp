#include "app/window/onboarding_presenter.h"
#include "manual_clock.h"

#include <deque>
#include <stdexcept>

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace halvex::app {
namespace {

using namespace std::chrono_literals;

// Holds every question until the test answers it.
class FakeUserNameService final : public UserNameService {
public:
    void isUserNameAvailable(const QString& candidate, Callback<bool> done) override {
        asked.push_back(candidate);
        pendingChecks.emplace_back(candidate, std::move(done));
    }
    void completeOnboarding(const QString& userName, Callback<Done> done) override {
        saved.push_back(userName);
        pendingSaves.push_back(std::move(done));
    }

    // Answers the question about `name` (the oldest one when several).
    void answer(const QString& name, std::optional<bool> available) {
        for (auto it = pendingChecks.begin(); it != pendingChecks.end(); ++it) {
            if (it->first == name) {
                auto done = std::move(it->second);
                pendingChecks.erase(it);
                done(available
                         ? Outcome<bool>::success(*available)
                         : Outcome<bool>::failure(std::make_exception_ptr(std::runtime_error("offline"))));
                return;
            }
        }
        ADD_FAILURE() << "no question about " << name.toStdString();
    }
    void finishSave(bool ok) {
        auto done = std::move(pendingSaves.front());
        pendingSaves.pop_front();
        done(ok ? Outcome<Done>::success({})
                : Outcome<Done>::failure(std::make_exception_ptr(std::runtime_error("save failed"))));
    }

    std::vector<QString> asked;
    std::vector<QString> saved;
    std::deque<std::pair<QString, Callback<bool>>> pendingChecks;
    std::deque<Callback<Done>> pendingSaves;
};

class OnboardingPresenterTest : public ::testing::Test {
protected:
    // Types `text` as the field's whole content.
    void type(const QString& text) { presenter->setUserName(text); }

    FakeUserNameService service;
    std::shared_ptr<testing::ManualClock> clock = std::make_shared<testing::ManualClock>();
    std::unique_ptr<OnboardingPresenter> presenter = std::make_unique<OnboardingPresenter>(service, clock);
};

TEST_F(OnboardingPresenterTest, ValidationMessagesShowFromTheFirstChangeOn) {
    EXPECT_EQ(presenter->validationMessage(), "");
    EXPECT_FALSE(presenter->showCheckMark());
    struct Case {
        QString text;
        QString message;
        bool checkMark;
    };
    const Case cases[] = {
        {"", "userNameRequired", false},
        {"   ", "userNameRequired", false},
        {"ab", "userNameTooShort", false},
        {"  ab ", "userNameTooShort", false},
        {"abc", "", true},
        {QString(30, 'x'), "", true},
        {QString(31, 'x'), "userNameTooLong", true},
    };
    for (const Case& c : cases) {
        type(c.text);
        EXPECT_EQ(presenter->validationMessage(), c.message) << c.text.toStdString();
        EXPECT_EQ(presenter->showCheckMark(), c.checkMark) << c.text.toStdString();
    }
}

TEST_F(OnboardingPresenterTest, TwoCharactersAskNothing) {
    type("a");
    type("ab");
    clock->advance(1s);
    EXPECT_TRUE(service.asked.empty());
    EXPECT_FALSE(presenter->isCheckingAvailability());
    EXPECT_FALSE(presenter->showCheckMark());
    EXPECT_EQ(presenter->validationMessage(), "userNameTooShort");
}

TEST_F(OnboardingPresenterTest, AThirdCharacterShowsTheCheckAtOnceAndAsksHalfASecondLater) {
    QSignalSpy changes(presenter.get(), &OnboardingPresenter::changed);
    type("abc");
    EXPECT_TRUE(presenter->showCheckMark()); // before any check runs
    EXPECT_TRUE(presenter->canSubmit());
    clock->advance(499ms);
    EXPECT_TRUE(service.asked.empty());
    clock->advance(1ms);
    EXPECT_EQ(service.asked, std::vector<QString>{"abc"});
    EXPECT_TRUE(presenter->isCheckingAvailability());
    EXPECT_FALSE(presenter->showCheckMark());
    EXPECT_FALSE(presenter->canSubmit());

    service.answer("abc", true);
    EXPECT_FALSE(presenter->isCheckingAvailability());
    EXPECT_TRUE(presenter->showCheckMark());
    EXPECT_TRUE(presenter->canSubmit());
    EXPECT_GE(changes.count(), 3);
}

TEST_F(OnboardingPresenterTest, TypingOnWithinHalfASecondMakesTheEarlierCheckDoNothing) {
    type("abc");
    clock->advance(200ms);
    type("abcd");
    clock->advance(300ms); // the check scheduled for "abc" falls due
    EXPECT_TRUE(service.asked.empty());
    clock->advance(200ms);
    EXPECT_EQ(service.asked, std::vector<QString>{"abcd"});

    // Typing back to an earlier text schedules a check of its own.
    type("abc");
    clock->advance(500ms);
    EXPECT_EQ(service.asked, (std::vector<QString>{"abcd", "abc"}));
}

TEST_F(OnboardingPresenterTest, ALateAnswerForAnOlderTextIsIgnored) {
    for (const bool olderAnswersLast : {true, false}) {
        SCOPED_TRACE(olderAnswersLast ? "older answers last" : "older answers first");
        presenter = std::make_unique<OnboardingPresenter>(service, clock);
        type("abc");
        clock->advance(500ms);
        type("abcd");
        clock->advance(500ms);
        if (olderAnswersLast) {
            service.answer("abcd", true);
            service.answer("abc", false);
        } else {
            service.answer("abc", false);
            service.answer("abcd", true);
        }
        EXPECT_EQ(presenter->availabilityError(), "");
        EXPECT_FALSE(presenter->isCheckingAvailability());
        EXPECT_TRUE(presenter->canSubmit());
        EXPECT_TRUE(presenter->showCheckMark());
    }
}

TEST_F(OnboardingPresenterTest, ATakenNameBlocksTheButtonAndEnter) {
    type("bob");
    clock->advance(500ms);
    service.answer("bob", false);
    EXPECT_EQ(presenter->validationMessage(), "userNameTaken");
    EXPECT_FALSE(presenter->canSubmit());
    EXPECT_FALSE(presenter->showCheckMark());
    presenter->submit();
    EXPECT_TRUE(service.saved.empty());
    EXPECT_EQ(service.asked.size(), 1u);

    // A failing question shows its own message.
    type("bobby");
    clock->advance(500ms);
    service.answer("bobby", std::nullopt);
    EXPECT_EQ(presenter->validationMessage(), "userNameCheckError");
}

TEST_F(OnboardingPresenterTest, AFreeNameOfThirtyOneCharactersIsCheckedButNeverSubmitted) {
    const QString longName(31, 'x');
    type(longName);
    clock->advance(500ms);
    EXPECT_EQ(service.asked, std::vector<QString>{longName});
    service.answer(longName, true);
    EXPECT_TRUE(presenter->canSubmit());
    presenter->submit();
    EXPECT_EQ(presenter->validationMessage(), "userNameTooLong");
    EXPECT_TRUE(service.saved.empty());
    EXPECT_EQ(service.asked.size(), 1u);
}

TEST_F(OnboardingPresenterTest, SubmitsTheTrimmedNameAfterOneMoreCheck) {
    type("  abc  ");
    presenter->submit();
    EXPECT_EQ(service.asked, std::vector<QString>{"abc"});
    EXPECT_TRUE(service.saved.empty());
    service.answer("abc", true);
    EXPECT_EQ(service.saved, std::vector<QString>{"abc"});
    EXPECT_TRUE(presenter->isSubmitting());
    EXPECT_FALSE(presenter->canSubmit());

    // Pressing again while saving does not save twice.
    presenter->submit();
    EXPECT_EQ(service.saved.size(), 1u);

    // A failed save gives the screen back with the name in the field.
    service.finishSave(false);
    EXPECT_FALSE(presenter->isSubmitting());
    EXPECT_EQ(presenter->userName(), "  abc  ");
    EXPECT_TRUE(presenter->canSubmit());
}

TEST_F(OnboardingPresenterTest, ASubmitStopsWhenTheLastCheckFindsTheNameTaken) {
    type("abc");
    presenter->submit();
    service.answer("abc", false);
    EXPECT_TRUE(service.saved.empty());
    EXPECT_EQ(presenter->validationMessage(), "userNameTaken");
}

TEST_F(OnboardingPresenterTest, AnswersAfterTheScreenHasGoneChangeNothing) {
    type("abc");
    presenter->submit();
    presenter.reset();
    service.answer("abc", true);
    clock->advance(1s);
    EXPECT_TRUE(service.saved.empty());
}

} // namespace
} // namespace halvex::app
