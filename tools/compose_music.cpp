// Composes the game's music, a slow waltz for celesta, harp, pad and bass in two strains of thirteen bars.
//
//     build/compose_music assets/music/bgSound.ogg
//
// The piece is rendered on a ring: whatever sounds past the last bar is added to the first, so it loops without a seam.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <numbers>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The score

struct Bar {
    const char* bass;
    const char* chord;   // four pitches from the bottom up, shared by pad and harp
    const char* melody;  // pairs of pitch and length in beats; "-" is a rest
};

constexpr auto score = std::to_array<Bar>({
    // First strain: D minor, with a raised sixth that leaves the question open.
    {"D2", "F3 A3 D4 E4", "A4 1  D5 1  E5 1"},
    {"D2", "F3 A3 D4 F4", "F5 1.5  E5 0.5  D5 1"},
    {"D2", "G3 B3 D4 E4", "B4 2  D5 0.5  B4 0.5"},
    {"D2", "F3 A3 D4 E4", "A4 3"},
    {"Bb1", "F3 Bb3 D4 F4", "Bb4 1  D5 1  F5 1"},
    {"G2", "G3 Bb3 D4 F4", "A5 1.5  G5 0.5  F5 1"},
    {"E2", "G3 Bb3 D4 E4", "E5 1.5  F5 0.5  D5 1"},
    {"A2", "E3 A3 C#4 E4", "C#5 2  A4 1"},
    {"F2", "F3 A3 D4 F4", "D5 1  F5 1  A5 1"},
    {"Eb2", "G3 Bb3 Eb4 G4", "Bb5 1.5  A5 0.5  G5 1"},
    {"A2", "G3 A3 C#4 E4", "E5 1.5  F5 0.5  C#5 1"},
    {"D2", "F3 A3 D4 E4", "D5 3"},
    {"C2", "G3 Bb3 C4 E4", "- 2  C5 0.5  E5 0.5"},
    // Second strain: a door opens on F major, and the way leads back through the shadows.
    {"F2", "F3 A3 C4 E4", "A5 1.5  G5 0.5  A5 1"},
    {"F2", "G3 B3 D4 G4", "B5 2  G5 1"},
    {"A2", "E3 A3 C4 E4", "C6 1.5  B5 0.5  A5 1"},
    {"E2", "E3 G3 B3 E4", "E5 3"},
    {"Bb1", "F3 Bb3 D4 F4", "F5 1.5  E5 0.5  F5 1"},
    {"C2", "G3 C4 E4 G4", "G5 2  E5 1"},
    {"D2", "F3 A3 D4 F4", "A5 1.5  G5 0.5  F5 1"},
    {"B1", "F3 A3 B3 D4", "D5 2  F5 1"},
    {"Bb1", "F3 Bb3 D4 F4", "E5 1  D5 1  Bb4 1"},
    {"G2", "G3 Bb3 D4 E4", "G4 1  Bb4 1  D5 1"},
    {"Eb2", "G3 Bb3 Eb4 G4", "G5 1.5  Eb5 0.5  Bb4 1"},
    {"A2", "E3 A3 D4 E4", "D5 2  E5 1"},
    {"A2", "E3 G3 C#4 E4", "C#5 3"},
});

constexpr int sampleRate = 44100;
constexpr double beatSeconds = 60.0 / 72.0;
constexpr double barSeconds = 3 * beatSeconds;
constexpr double peakLevel = 0.5;  // -6 dB

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// The frequency of a pitch written like "A4", "C#5" or "Bb1".
double hertzOf(std::string_view pitch) {
    constexpr std::string_view scale = "C.D.EF.G.A.B";
    const int accidental = pitch[1] == '#' ? 1 : (pitch[1] == 'b' ? -1 : 0);
    const int octave = pitch.back() - '0';
    const int aboveA4 = static_cast<int>(scale.find(pitch[0])) + accidental + 12 * (octave - 4) - 9;
    return 440.0 * std::exp2(aboveA4 / 12.0);
}

// The instruments

struct Partial {
    double ratio;  // to the note's frequency
    double level;
    double decay;  // per second
};

struct Instrument {
    std::span<const Partial> partials;
    double attack;   // seconds
    double release;  // seconds, from the end of the note
};

constexpr auto celestaPartials = std::to_array<Partial>(
    {{1, 1, 1.2}, {1.0015, 0.2, 0.9}, {2, 0.25, 2.2}, {3, 0.07, 3.5}, {4.01, 0.12, 5.5}, {6.27, 0.025, 14}});
constexpr auto harpPartials = std::to_array<Partial>({{1, 1, 1.9}, {2, 0.45, 3}, {3, 0.2, 4.5}, {4, 0.08, 7}});
constexpr auto padPartials = std::to_array<Partial>({{1, 1, 0}, {2, 0.35, 0}, {3, 0.16, 0}, {4, 0.06, 0}});
constexpr auto bassPartials = std::to_array<Partial>({{1, 1, 0.45}, {2, 0.5, 0.6}, {3, 0.18, 0.9}});

constexpr Instrument celesta{celestaPartials, 0.004, 1.4};
constexpr Instrument harp{harpPartials, 0.008, 0.8};
constexpr Instrument pad{padPartials, 1.0, 1.1};
constexpr Instrument bass{bassPartials, 0.08, 0.5};

struct Note {
    double hertz;
    double start;   // seconds
    double length;  // seconds
    double level;
    double pan;  // 0 is left, 1 is right
};

using Channel = std::vector<double>;
using Stereo = std::array<Channel, 2>;

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

void play(Stereo& ring, const Instrument& instrument, const Note& note) {
    const double left = note.level * std::sqrt(1 - note.pan);
    const double right = note.level * std::sqrt(note.pan);
    const std::size_t first = toSamples(note.start);
    const std::size_t count = toSamples(note.length + instrument.release);
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double phase = 2 * std::numbers::pi * note.hertz * time;
        double value = 0;
        for (const Partial& partial : instrument.partials) {
            value += partial.level * std::exp(-partial.decay * time) * std::sin(partial.ratio * phase);
        }
        value *= smoothStep(time / instrument.attack) * (1 - smoothStep((time - note.length) / instrument.release));
        const std::size_t at = (first + i) % ring[0].size();
        ring[0][at] += left * value;
        ring[1][at] += right * value;
    }
}

// The performance

void playMelody(Stereo& ring, const Bar& bar, double start) {
    std::istringstream words(bar.melody);
    std::string pitch;
    double accent = 1.0;
    for (double beats = 0; words >> pitch >> beats;) {
        if (pitch != "-") {
            play(ring, celesta, {hertzOf(pitch), start, beats * beatSeconds, accent, 0.55});
        }
        start += beats * beatSeconds;
        accent = 0.78;
    }
}

void playAccompaniment(Stereo& ring, const Bar& bar, double start, bool flowing) {
    play(ring, bass, {hertzOf(bar.bass), start, barSeconds - 0.2, 0.3, 0.5});

    std::vector<double> chord;
    std::istringstream words(bar.chord);
    for (std::string pitch; words >> pitch;) {
        chord.push_back(hertzOf(pitch));
    }

    // Two voices a shade apart in pitch, one on each side, make the pad drift.
    for (const double hertz : chord) {
        play(ring, pad, {hertz * 0.9985, start, barSeconds - 0.2, 0.055, 0.1});
        play(ring, pad, {hertz * 1.0015, start, barSeconds - 0.2, 0.055, 0.9});
    }

    // The harp breaks the chord: on the beats at first, in quavers once the music flows.
    constexpr std::array<std::size_t, 6> figure{0, 1, 2, 3, 1, 2};
    for (std::size_t step = 0; step < figure.size(); step += flowing ? 1 : 2) {
        const double delay = static_cast<double>(step) * beatSeconds / 2;
        const double pan = 0.2 + 0.1 * static_cast<double>(figure[step]);
        play(ring, harp, {chord[figure[step]], start + delay, beatSeconds, step % 2 == 0 ? 0.24 : 0.17, pan});
    }
}

// The room

// Each filter below goes round the ring twice: the first lap leaves the end's tail in its delay line for the second.
constexpr int laps = 2;

// A train of echoes that grow quieter and duller.
void addEchoes(Channel& wet, const Channel& dry, std::size_t delay) {
    constexpr double reverbSeconds = 3.0;  // to fall by 60 dB
    const double feedback = std::pow(0.001, static_cast<double>(delay) / sampleRate / reverbSeconds);
    Channel line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < laps * dry.size(); ++i) {
        const double echo = line[i % delay];
        dulled += 0.6 * (echo - dulled);
        line[i % delay] = dry[i % dry.size()] + feedback * dulled;
        if (i >= (laps - 1) * dry.size()) {
            wet[i % dry.size()] += echo;
        }
    }
}

// An all-pass filter, which smears single echoes into a wash.
Channel diffused(const Channel& input, std::size_t delay) {
    constexpr double gain = 0.6;
    Channel output(input.size());
    Channel line(delay);
    for (std::size_t i = 0; i < laps * input.size(); ++i) {
        const double stored = input[i % input.size()] + gain * line[i % delay];
        output[i % input.size()] = line[i % delay] - gain * stored;
        line[i % delay] = stored;
    }
    return output;
}

// Channels with a different `spread` get different echoes, which widens the sound.
void addReverb(Channel& channel, std::size_t spread) {
    Channel wet(channel.size());
    for (const std::size_t delay : {1693U, 1913U, 2129U, 2383U, 2609U, 2857U, 3121U, 3407U}) {
        addEchoes(wet, channel, delay + spread);
    }
    for (const std::size_t delay : {739U, 467U, 281U, 131U}) {
        wet = diffused(wet, delay + spread);
    }
    for (std::size_t i = 0; i < channel.size(); ++i) {
        channel[i] += 0.09 * wet[i];
    }
}

void normalise(Stereo& ring) {
    double peak = 0;
    for (const Channel& channel : ring) {
        const auto [lowest, highest] = std::ranges::minmax(channel);
        peak = std::max({peak, -lowest, highest});
    }
    for (Channel& channel : ring) {
        for (double& sample : channel) {
            sample *= peakLevel / peak;
        }
    }
}

Stereo compose() {
    constexpr double leadIn = 0.08;  // keeps the first note's attack clear of the file's edge
    Stereo ring;
    ring.fill(Channel(toSamples(score.size() * barSeconds)));
    for (std::size_t i = 0; i < score.size(); ++i) {
        const double start = leadIn + static_cast<double>(i) * barSeconds;
        const bool flowing = i >= 12 && i < 24;
        playMelody(ring, score[i], start);
        playAccompaniment(ring, score[i], start, flowing);
    }
    addReverb(ring[0], 0);
    addReverb(ring[1], 37);
    normalise(ring);
    return ring;
}

// The file

void writePage(std::ostream& out, const ogg_page& page) {
    out.write(reinterpret_cast<const char*>(page.header), page.header_len);
    out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

void writeHeaders(std::ostream& out, vorbis_dsp_state& encoder, ogg_stream_state& stream) {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "Thirteen Doors");
    std::array<ogg_packet, 3> headers{};
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) {
        ogg_stream_packetin(&stream, &header);
    }
    for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
        writePage(out, page);
    }
    vorbis_comment_clear(&comment);
}

void writeReadyPages(std::ostream& out, vorbis_dsp_state& encoder, vorbis_block& block, ogg_stream_state& stream) {
    while (vorbis_analysis_blockout(&encoder, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        for (ogg_packet packet; vorbis_bitrate_flushpacket(&encoder, &packet) == 1;) {
            ogg_stream_packetin(&stream, &packet);
        }
        for (ogg_page page; ogg_stream_pageout(&stream, &page) != 0;) {
            writePage(out, page);
        }
    }
}

bool writeVorbis(std::ostream& out, const Stereo& music) {
    constexpr float quality = 0.6F;
    constexpr int streamSerial = 13;  // fixed, so that every run writes the same bytes
    constexpr std::size_t chunk = 4096;

    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, sampleRate, quality) != 0) {
        vorbis_info_clear(&info);
        return false;
    }
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, streamSerial);

    writeHeaders(out, encoder, stream);
    for (std::size_t first = 0; first < music[0].size(); first += chunk) {
        const std::size_t count = std::min(chunk, music[0].size() - first);
        float** buffers = vorbis_analysis_buffer(&encoder, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i) {
            buffers[0][i] = static_cast<float>(music[0][first + i]);
            buffers[1][i] = static_cast<float>(music[1][first + i]);
        }
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        writeReadyPages(out, encoder, block, stream);
    }
    vorbis_analysis_wrote(&encoder, 0);  // marks the end of the stream
    writeReadyPages(out, encoder, block, stream);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&encoder);
    vorbis_info_clear(&info);
    return out.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: compose_music OUT.ogg\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    if (!out || !writeVorbis(out, compose())) {
        std::cerr << "compose_music: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
