#include "app/platform/posix/posix_shared_map_source.h"
#include "support/lmu_maps.h"
#include "telemetry/lmu/rfactor2_shared_memory.h"

#include <atomic>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

namespace halvex::platform {
namespace {

using testing::Bytes;
using testing::getLe;
using testing::kScoringMapName;
using testing::kTelemetryMapName;
using testing::putLe;
using testing::RacingPlayer;
using testing::Rf2Maps;

// A name prefix of this test alone, so that parallel runs on the machine
// never meet each other's maps.
std::string uniquePrefix() {
    static int counter = 0;
    return "halvex-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-";
}

// A shared-memory object the test publishes as a producer would, writable,
// removed again at the end of the test.
class PublishedMap {
public:
    PublishedMap(std::string objectName, std::size_t size)
        : name_(std::move(objectName))
        , size_(size) {
        const int fd = ::shm_open(name_.c_str(), O_CREAT | O_EXCL | O_RDWR, 0600);
        if (fd < 0 || ::ftruncate(fd, static_cast<off_t>(size)) != 0) {
            ADD_FAILURE() << "cannot publish " << name_ << ": " << std::strerror(errno);
            if (fd >= 0) {
                ::close(fd);
            }
            return;
        }
        void* at = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        ::close(fd);
        if (at == MAP_FAILED) {
            ADD_FAILURE() << "cannot map " << name_;
            return;
        }
        bytes_ = static_cast<std::uint8_t*>(at);
    }
    ~PublishedMap() {
        if (bytes_ != nullptr) {
            ::munmap(bytes_, size_);
        }
        ::shm_unlink(name_.c_str());
    }
    PublishedMap(const PublishedMap&) = delete;
    PublishedMap& operator=(const PublishedMap&) = delete;

    std::uint8_t* bytes() { return bytes_; }
    void write(const Bytes& content) { std::memcpy(bytes_, content.data(), std::min(size_, content.size())); }
    template <typename T>
    void put(std::size_t offset, T value) {
        std::memcpy(bytes_ + offset, &value, sizeof value);
    }

private:
    std::string name_;
    std::size_t size_;
    std::uint8_t* bytes_ = nullptr;
};

// The producer's counters, stored as the producer stores them: atomically,
// the begin counter before the update and the end counter after it.
void storeCounter(std::uint8_t* at, std::uint32_t value, std::memory_order order) {
    std::atomic_ref<std::uint32_t>(*reinterpret_cast<std::uint32_t*>(at)).store(value, order);
}

std::size_t openDescriptors() {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

struct Producer {
    PosixSharedMapSource source{uniquePrefix()};
    PublishedMap scoring{source.objectName(kScoringMapName), Rf2Maps::kScoringSize};
    PublishedMap telemetry{source.objectName(kTelemetryMapName), Rf2Maps::kTelemetrySize};

    void publish(const Rf2Maps& maps) {
        scoring.write(maps.scoring);
        telemetry.write(maps.telemetry);
    }
};

TEST(PosixSharedMaps, ObjectNamesArePosixNames) {
    EXPECT_EQ(PosixSharedMapSource().objectName(kScoringMapName), "/$rFactor2SMMP_Scoring$");
    EXPECT_EQ(PosixSharedMapSource("t-").objectName(kTelemetryMapName), "/t-$rFactor2SMMP_Telemetry$");
}

TEST(PosixSharedMaps, TheReaderReadsWhatTheProducerPublishes) {
    Producer producer;
    const auto maps = testing::racingMaps();
    producer.publish(maps);
    telemetry::Rfactor2SharedMemoryReader reader(producer.source, {});

    const auto packet = reader.tryReadPlayerPacket();
    ASSERT_TRUE(packet);
    EXPECT_EQ(packet->size(), 3550u);
    EXPECT_EQ(getLe<std::int32_t>(*packet, 18), RacingPlayer::kId);
    EXPECT_EQ(0, std::memcmp(packet->data() + 530, maps.scoring.data() + 12, 548));
    EXPECT_EQ(0, std::memcmp(packet->data() + 1662,
                             maps.telemetry.data() + Rf2Maps::telemetryVehicle(RacingPlayer::kTelemetrySlot),
                             1888));

    // The producer updates between two reads: begin, write, end.
    const auto lapDist = Rf2Maps::scoringVehicle(RacingPlayer::kScoringSlot) + 104;
    producer.scoring.put<std::uint32_t>(0, RacingPlayer::kScoringVersion + 1);
    producer.scoring.put<double>(lapDist, 6000.0);
    EXPECT_FALSE(reader.tryReadPlayerPacket()); // in the middle of it
    producer.scoring.put<std::uint32_t>(4, RacingPlayer::kScoringVersion + 1);
    const auto next = reader.tryReadPlayerPacket();
    ASSERT_TRUE(next);
    EXPECT_EQ(getLe<double>(*next, 62), 6000.0);
    reader.close();
    EXPECT_FALSE(reader.isAvailable());
}

TEST(PosixSharedMaps, ShortOrMissingObjectsAreNotRead) {
    PosixSharedMapSource source(uniquePrefix());
    EXPECT_EQ(source.openMapping(kScoringMapName), telemetry::SharedMapSource::kNoMapping);
    PublishedMap shortScoring(source.objectName(kScoringMapName), Rf2Maps::kScoringSize - 1);
    PublishedMap telemetryMap(source.objectName(kTelemetryMapName), Rf2Maps::kTelemetrySize);
    telemetry::Rfactor2SharedMemoryReader reader(source, {});
    EXPECT_FALSE(reader.ensureOpen());
    const auto handle = source.openMapping(kScoringMapName);
    ASSERT_NE(handle, telemetry::SharedMapSource::kNoMapping);
    EXPECT_EQ(source.mapView(handle, Rf2Maps::kScoringSize), nullptr);
    EXPECT_NE(source.mapView(handle, 4096), nullptr);
    source.closeMapping(handle);
}

TEST(PosixSharedMaps, ProducerCheckLeavesNoDescriptorOpen) {
    PosixSharedMapSource source(uniquePrefix());
    EXPECT_FALSE(telemetry::Rfactor2SharedMemoryReader::isProducerAvailable(source));
    PublishedMap scoring(source.objectName(kScoringMapName), Rf2Maps::kScoringSize);
    const auto before = openDescriptors();
    for (int i = 0; i < 1000; ++i) {
        ASSERT_TRUE(telemetry::Rfactor2SharedMemoryReader::isProducerAvailable(source));
    }
    EXPECT_EQ(openDescriptors(), before);
}

TEST(PosixSharedMaps, OpeningAndClosingLeavesNoDescriptorOpen) {
    Producer producer;
    producer.publish(testing::racingMaps());
    const auto before = openDescriptors();
    telemetry::Rfactor2SharedMemoryReader reader(producer.source, {});
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(reader.ensureOpen());
        reader.close();
    }
    EXPECT_EQ(openDescriptors(), before);
}

// A producer that keeps writing while the reader copies. Each of its updates
// starts right as a read begins, so updates and copies overlap all the time;
// most fields of the player's records are rewritten with the update's number.
// A packet therefore holds one update only when every one of those fields
// equals the end counter the copy carries.
TEST(PosixSharedMaps, AConcurrentProducerNeverYieldsATornCopy) {
    Producer producer;
    auto maps = testing::racingMaps();
    // The player in the last slot of both maps: the copy reaches its records last.
    maps.setScoringCount(128);
    maps.setTelemetryCount(128);
    maps.setScoringVehicle(RacingPlayer::kScoringSlot, RacingPlayer::kId, 2, false);
    maps.setScoringVehicle(127, 50, 9, true);
    maps.setTelemetryVehicle(127, 50);
    maps.setVersions(1);
    producer.publish(maps);

    std::atomic<int> readsStarted{0};
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        std::uint32_t generation = 1;
        int seen = 0;
        while (!stop.load()) {
            const int started = readsStarted.load();
            if (started == seen) {
                std::this_thread::yield();
                continue;
            }
            seen = started;
            ++generation;
            const double value = generation;
            // The player's records first, then every other car, as a producer
            // that rewrites the whole map: the update is still running when
            // a copy that began before it reaches its end.
            const auto writeScoring = [&](std::size_t block) {
                // Around the flags and texts at 192-511, which choose the player.
                for (std::size_t at = 104; at < 192; at += 8) {
                    producer.scoring.put(block + at, value);
                }
                for (std::size_t at = 512; at + 8 <= 584; at += 8) {
                    producer.scoring.put(block + at, value);
                }
            };
            const auto writeTelemetry = [&](std::size_t block) {
                for (std::size_t at = 8; at + 8 <= 1888; at += 8) {
                    producer.telemetry.put(block + at, value);
                }
            };
            for (auto* map : {&producer.scoring, &producer.telemetry}) {
                storeCounter(map->bytes() + 0, generation, std::memory_order_seq_cst);
            }
            producer.scoring.put(Rf2Maps::kInfo + 88, value);
            writeScoring(Rf2Maps::scoringVehicle(127));
            writeTelemetry(Rf2Maps::telemetryVehicle(127));
            for (std::size_t slot = 0; slot < 127; ++slot) {
                writeScoring(Rf2Maps::scoringVehicle(slot));
                writeTelemetry(Rf2Maps::telemetryVehicle(slot));
            }
            for (auto* map : {&producer.scoring, &producer.telemetry}) {
                storeCounter(map->bytes() + 4, generation, std::memory_order_release);
            }
        }
    });

    telemetry::Rfactor2SharedMemoryReader reader(producer.source, {});
    int packets = 0;
    std::set<std::uint32_t> generations;
    for (int i = 0; i < 300; ++i) {
        readsStarted.fetch_add(1);
        const auto packet = reader.tryReadPlayerPacket();
        if (!packet) {
            continue;
        }
        ++packets;
        const auto& p = *packet;
        const auto scoringGeneration = getLe<std::uint32_t>(p, 526);
        const auto telemetryGeneration = getLe<std::uint32_t>(p, 514);
        ASSERT_EQ(getLe<std::uint32_t>(p, 522), scoringGeneration);
        ASSERT_EQ(getLe<std::uint32_t>(p, 510), telemetryGeneration);
        generations.insert(scoringGeneration);
        if (scoringGeneration > 1) {
            const double s = scoringGeneration;
            ASSERT_EQ(getLe<double>(p, 530 + 88), s) << "read " << i;
            ASSERT_EQ(getLe<double>(p, 1078 + 104), s) << "read " << i;
            ASSERT_EQ(getLe<double>(p, 1078 + 576), s) << "read " << i;
        }
        if (telemetryGeneration > 1) {
            const double t = telemetryGeneration;
            ASSERT_EQ(getLe<double>(p, 1662 + 8), t) << "read " << i;
            ASSERT_EQ(getLe<double>(p, 1662 + 1880), t) << "read " << i;
        }
    }
    stop.store(true);
    writer.join();
    EXPECT_GT(packets, 0);
    EXPECT_GT(generations.size(), 1u); // the producer did write between the reads
}

} // namespace
} // namespace halvex::platform
