#include <zlib.h>

#include "platform/storage/DateTime.h"
#include "platform/storage/Identifier.h"
#include "platform/storage/Links.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/RecordSerializer.h"
#include "support/GameTest.h"

namespace StorageSamples {

enum class Weather { FAIR, FOUL };

struct Page {
    static void Describe(Fields<Page>& fields) { fields.Add("number", &Page::number); }
    virtual ~Page() = default;
    int number = 0;
};

struct Day {
    static void Describe(Fields<Day>& fields) { fields.Add("weather", &Day::weather).Add("miles", &Day::miles); }
    bool operator==(const Day&) const = default;
    Weather weather = Weather::FAIR;
    float miles = 0;
};

struct Diary : Page {
    static void Describe(Fields<Diary>& fields) {
        fields.Base<Page>().Add("notes", &Diary::notes).Add("days", &Diary::days).Add("ticks", &Diary::ticks);
    }
    std::vector<std::string> notes;
    std::vector<Day> days;
    std::vector<bool> ticks;
};

REGISTER_TYPE(Page);
REGISTER_TYPE(Diary);
REGISTER_TYPE(Day);

}  // namespace StorageSamples

namespace {

using namespace StorageSamples;
using StorageTest = GameTest;

Diary SampleDiary() {
    Diary diary;
    diary.number = -7;
    diary.notes = {"", "none", "Una nota más larga que veintitrés letras"};
    diary.days = {{Weather::FOUL, 1.0f / 3}, {}};
    diary.ticks = {true, false};
    return diary;
}

Bytes SampleBytes() {
    return RecordSerializer::Serialize<Page>(
        {{"diary", std::make_shared<Diary>(SampleDiary())}, {"page", std::make_shared<Page>()}});
}

Bytes WithChecksum(Bytes body) {
    const auto checksum = crc32_z(0, body.data(), body.size());
    for (const int shift : {24, 16, 8, 0}) body.push_back(static_cast<std::uint8_t>(checksum >> shift));
    return body;
}

bool IsRefused(std::span<const std::uint8_t> bytes) {
    try {
        RecordSerializer::Deserialize<Page>(bytes);
        return false;
    } catch (const DamagedDataError&) {
        return true;
    }
}

TEST_F(StorageTest, RecordsComeBackWithTheirTypesAndFields) {
    const auto records = RecordSerializer::Deserialize<Page>(SampleBytes());
    const auto diary = std::dynamic_pointer_cast<Diary>(records.at("diary"));
    ASSERT_TRUE(diary);
    EXPECT_EQ(diary->number, -7);
    EXPECT_EQ(diary->notes, SampleDiary().notes);
    EXPECT_EQ(diary->days, SampleDiary().days);
    EXPECT_EQ(diary->ticks, SampleDiary().ticks);
    EXPECT_FALSE(std::dynamic_pointer_cast<Diary>(records.at("page")));
    EXPECT_TRUE(RecordSerializer::Deserialize<Page>({}).empty());
}

TEST_F(StorageTest, EveryTruncationAndChangedByteIsRefused) {
    const Bytes whole = SampleBytes();
    for (std::size_t i = 1; i < whole.size(); ++i) {
        EXPECT_TRUE(IsRefused(std::span(whole).first(i))) << i;
        Bytes changed = whole;
        changed[i] ^= 1;
        EXPECT_TRUE(IsRefused(changed)) << i;
    }
}

TEST_F(StorageTest, HostileBytesWithAGoodChecksumLoadOrAreRefused) {
    EXPECT_TRUE(IsRefused(WithChecksum(Bytes(1'000'000, 0x81)))) << "lists within lists";
    EXPECT_TRUE(IsRefused(WithChecksum({0x9a, 0xff, 0xff, 0xff, 0xff}))) << "a list of four billion";
    EXPECT_TRUE(IsRefused(WithChecksum({0x7a, 0xff, 0xff, 0xff, 0xff}))) << "a text of four billion";
    for (const char* yaml : {"a: { type: StorageSamples.Day }", "a: { type: AudioSource }", "a: { type: Nobody }"}) {
        EXPECT_TRUE(IsRefused(NodeBytes::Encode(Node::Parse(yaml, "save")))) << yaml;
    }

    Bytes body = SampleBytes();
    body.resize(body.size() - 4);
    for (int i = 0; i < 10'000; ++i) {
        Bytes changed = body;
        changed[Random::Range(0, static_cast<int>(body.size()))] = static_cast<std::uint8_t>(Random::Range(0, 256));
        ASSERT_NO_THROW(IsRefused(WithChecksum(changed)));
    }
}

TEST_F(StorageTest, AFailedWriteOrMoveLeavesTheOldFileWhole) {
    const Files::Path save = Files::DataFolder() / "save";
    const Files::Path backup = Files::DataFolder() / "backup";
    Files::WriteAllBytes(backup, Bytes{});
    Files::WriteAllBytes(save, Bytes{1, 2, 3});

    std::filesystem::create_symlink("/dev/full", save.string() + ".tmp");
    EXPECT_THROW(Files::WriteAllBytes(save, Bytes{4}), FileError);
    EXPECT_THROW(Files::Move(save, backup), FileError);
    EXPECT_THROW(Files::Copy(save, backup), FileError);

    Files::Move(save, Files::UnusedPath(backup));
    EXPECT_EQ(Files::ReadAllBytes(backup), Bytes{});
    EXPECT_EQ(Files::ReadAllBytes(backup.string() + "_2"), (Bytes{1, 2, 3}));
    EXPECT_THROW(Files::ReadAllBytes(save), FileError);
}

TEST_F(StorageTest, PreferencesOutlastARelaunchAndSurviveDamage) {
    Preferences::SetInt("streak", 3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "Bellota");
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("streak"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Bellota");

    Files::WriteAllBytes(DataFolder() / "Preferences.data", Bytes(40, 7));
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("streak"));
    EXPECT_EQ(Preferences::GetFloat("volume", 1), 1);
    EXPECT_EQ(TakeLogged("could not be read"), 1);
}

TEST_F(StorageTest, DatesAndIdentifiersHaveTheirForms) {
    const DateTime moment{2027, 3, 8, 9, 5, 2};
    EXPECT_EQ(moment.Format("_bakyyyyMMddHHmmss"), "_bak20270308090502");
    EXPECT_EQ(moment.Format("yyyyMMMMdd"), "2027March08");
    EXPECT_THAT(NewIdentifier(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(NewIdentifier(), NewIdentifier());
}

TEST_F(StorageTest, OnlyWebAddressesAreOpened) {
    OpenLink("file:///bin/sh");
    OpenLink("https://example.org");
    EXPECT_EQ(TakeLogged("Refused"), 1);
    EXPECT_EQ(TakeLogged("Opening https://example.org"), 1);
}

}  // namespace
