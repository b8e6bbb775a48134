#include <cmath>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "music/notes/song_model.h"

namespace vrillo::SongModel {
namespace {

/// With single-precision numbers, so that 1.2 is written as 1.2.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

template <class Record, class Wanted>
concept RecordOf = std::same_as<std::remove_const_t<Record>, Wanted>;

// The members of each record, listed once for reading and writing.

template <RecordOf<Header> Record, class Visit>
void eachMember(Record& header, Visit visit) {
    visit("PPQ", header.PPQ);
    visit("timeSignature", header.timeSignature);
    visit("bpm", header.bpm);
    visit("name", header.name);
}

template <RecordOf<Event> Record, class Visit>
void eachMember(Record& event, Visit visit) {
    visit("number", event.number);
    visit("time", event.time);
    visit("value", event.value);
}

template <RecordOf<Note> Record, class Visit>
void eachMember(Record& note, Visit visit) {
    visit("name", note.name);
    visit("midi", note.midi);
    visit("time", note.time);
    visit("velocity", note.velocity);
    visit("duration", note.duration);
}

template <RecordOf<Track> Record, class Visit>
void eachMember(Record& track, Visit visit) {
    visit("startTime", track.startTime);
    visit("duration", track.duration);
    visit("length", track.length);
    visit("notes", track.notes);
    visit("controlChanges", track.controlChanges);
    visit("id", track.id);
    visit("instrumentNumber", track.instrumentNumber);
    visit("instrument", track.instrument);
    visit("instrumentFamily", track.instrumentFamily);
    visit("channelNumber", track.channelNumber);
    visit("isPercussion", track.isPercussion);
    visit("checkPoints", track.checkPoints);
}

template <RecordOf<Song> Record, class Visit>
void eachMember(Record& song, Visit visit) {
    visit("header", song.header);
    visit("startTime", song.startTime);
    visit("duration", song.duration);
    visit("tracks", song.tracks);
}

/// Unknown members are ignored; absent and null ones keep their default.
struct Reader {
    static void read(const Json& json, bool& value) { json.get_to(value); }
    static void read(const Json& json, float& value) { json.get_to(value); }
    static void read(const Json& json, std::string& value) { json.get_to(value); }

    /// A fraction is cut off.
    static void read(const Json& json, int& value) {
        const auto number = json.get<double>();
        if (std::abs(number) > std::numeric_limits<int>::max()) throw std::out_of_range("a whole number is too large");
        value = static_cast<int>(number);
    }

    template <class Value>
    static void read(const Json& json, std::optional<Value>& value) {
        read(json, value.emplace());
    }

    template <class Value>
    static void read(const Json& json, std::vector<Value>& list) {
        for (const Json& entry : json.get_ref<const Json::array_t&>()) read(entry, list.emplace_back());
    }

    template <class Value>
    static void read(const Json& json, std::map<std::string, Value>& map) {
        for (const auto& [name, entry] : json.get_ref<const Json::object_t&>()) read(entry, map[name]);
    }

    template <class Record>
    static void read(const Json& json, Record& record) {
        const auto& members = json.get_ref<const Json::object_t&>();
        eachMember(record, [&members](const char* name, auto& value) {
            const auto found = members.find(name);
            if (found != members.end() && !found->second.is_null()) read(found->second, value);
        });
    }
};

struct Writer {
    template <class Value>
    static Json write(const std::optional<Value>& value) {
        return value ? write(*value) : Json();
    }

    template <class Value>
    static Json write(const std::vector<Value>& list) {
        Json json = Json::array();
        for (const Value& entry : list) json.push_back(write(entry));
        return json;
    }

    template <class Value>
    static Json write(const std::map<std::string, Value>& map) {
        Json json = Json::object();
        for (const auto& [name, entry] : map) json[name] = write(entry);
        return json;
    }

    template <class Value>
    static Json write(const Value& value) {
        Json json;
        if constexpr (std::is_aggregate_v<Value>) {
            eachMember(value, [&json](const char* name, const auto& member) { json[name] = write(member); });
        } else {
            json = value;
        }
        return json;
    }
};

}  // namespace

std::optional<Song> Song::fromJson(std::string_view text) {
    try {
        Song song;
        Reader::read(Json::parse(text), song);
        return song;
    } catch (const std::exception& failure) {
        logError("Not a song in JSON: {}", failure.what());
        return std::nullopt;
    }
}

std::string Song::toJson() const {
    return Writer::write(*this).dump();
}

}  // namespace vrillo::SongModel
