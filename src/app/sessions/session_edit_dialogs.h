#pragma once

// The three small dialogs the laps list opens over its session, each made
// with the session as stored when it opens (later changes are not shown):
//  - SplitSessionPresenter: a lap range (whole lap numbers, clamped to the
//    session's first and last, kept in order) moved into a new session; the
//    split runs on the next turn of the event loop with the busy flag set,
//    so a second press meanwhile starts nothing; no laps, or no new session
//    back, says "Cannot split" and the dialog stays; the session being
//    recorded is refused with its own message;
//  - SessionPositionsPresenter: the start and finishing positions, each from
//    1 to the larger of 50 and the stored values (a stored 0 or less opens
//    at 1), stored rounded with halves upward; the edit closes the dialog
//    itself when the store takes it;
//  - SessionNotePresenter: the notes saved exactly as typed, or cleared by
//    the bin at once; either closes the dialog.
// None hands a value back: the laps list sees the change through the
// store's notifications. UI thread only.

#include "app/navigation/snackbar_host.h"
#include "library/session_store_services.h"
#include "model/fm_lap.h"
#include "model/fm_session.h"
#include "model/text_lookup.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

namespace halvex::app {

using DialogStoreAccess = std::function<library::SessionStoreServices*()>;

class SplitSessionPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(int minLap READ minLap CONSTANT)
    Q_PROPERTY(int maxLap READ maxLap CONSTANT)
    Q_PROPERTY(bool sliderEnabled READ sliderEnabled CONSTANT)
    Q_PROPERTY(double rangeStart READ rangeStart NOTIFY rangeChanged)
    Q_PROPERTY(double rangeEnd READ rangeEnd NOTIFY rangeChanged)
    Q_PROPERTY(int startLap READ startLap NOTIFY rangeChanged)
    Q_PROPERTY(int endLap READ endLap NOTIFY rangeChanged)
    Q_PROPERTY(int selectedCount READ selectedCount NOTIFY rangeChanged)
    Q_PROPERTY(QString rangeLabel READ rangeLabel NOTIFY rangeChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    struct Dependencies {
        DialogStoreAccess services;               // required; null answer: closed
        model::TextLookup texts;                  // required
        std::function<void(Snackbar)> snackbar{}; // none: nothing shown
    };

    // The session's laps are read once, here.
    SplitSessionPresenter(Dependencies dependencies, model::FMSession session, QObject* parent = nullptr);
    ~SplitSessionPresenter() override;

    int minLap() const { return minLap_; }
    int maxLap() const { return maxLap_; }
    bool sliderEnabled() const { return minLap_ != maxLap_; }
    double rangeStart() const { return start_; }
    double rangeEnd() const { return end_; }
    int startLap() const { return static_cast<int>(start_); }
    int endLap() const { return static_cast<int>(end_); }
    int selectedCount() const;
    QString rangeLabel() const;
    bool busy() const { return busy_; }
    const std::vector<model::FMLap>& sortedLaps() const { return sortedLaps_; }

    // The slider's new pair.
    Q_INVOKABLE void setRange(double start, double end);
    // "Split".
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void close();

signals:
    void rangeChanged();
    void busyChanged();
    void closeRequested();

private:
    void split();
    void error(const char* messageKey);

    Dependencies deps_;
    model::FMSession session_;
    std::vector<model::FMLap> sortedLaps_;
    int minLap_ = 1;
    int maxLap_ = 1;
    double start_ = 1;
    double end_ = 1;
    bool busy_ = false;
    bool closed_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

class SessionPositionsPresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(double startPosition READ startPosition WRITE setStartPosition NOTIFY positionsChanged)
    Q_PROPERTY(
        double finishedPosition READ finishedPosition WRITE setFinishedPosition NOTIFY positionsChanged)
    Q_PROPERTY(double maxPosition READ maxPosition CONSTANT)

public:
    static constexpr double kDefaultMax = 50;

    SessionPositionsPresenter(DialogStoreAccess services, model::FMSession session,
                              QObject* parent = nullptr);

    // A whole position, halves rounded upward.
    static std::int64_t rounded(double position);

    double startPosition() const { return start_; }
    double finishedPosition() const { return finished_; }
    double maxPosition() const { return max_; }
    void setStartPosition(double position);
    void setFinishedPosition(double position);

    // "Save": false when the store could not take it (the dialog stays).
    Q_INVOKABLE bool save();

signals:
    void positionsChanged();

private:
    DialogStoreAccess services_;
    model::FMSession session_;
    double start_;
    double finished_;
    double max_;
};

class SessionNotePresenter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString notes READ notes CONSTANT)

public:
    SessionNotePresenter(DialogStoreAccess services, model::FMSession session, QObject* parent = nullptr);

    QString notes() const { return QString::fromStdString(session_.notes); }

    // "Save Note" with the field's text as typed.
    Q_INVOKABLE void save(const QString& text);
    // The bin: the notes cleared, no question.
    Q_INVOKABLE void clear();

signals:
    void closeRequested();

private:
    DialogStoreAccess services_;
    model::FMSession session_;
};

} // namespace halvex::app
