/*
 * Feeds the WAV decoder byte buffers assembled chunk by chunk in memory. Two tests decode
 * well-formed mono and stereo files and compare every property of the clip. The remaining cases
 * are a table of damaged or unsupported files, each paired with a piece of the error message that
 * it must raise.
 */
#include "engine/audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

#include "tests/engine/audio/WavFixture.h"

namespace {

using engine::AudioClip;
using engine::WavDecoder;
using namespace wavfixture;

TEST(WavDecoder, ReadsMonoSamplesRateAndLength) {
    // Negative values and the 16-bit maximum show that the sign and both bytes of a sample
    // survive.
    const AudioClip clip = WavDecoder::Decode("tick", Riff({Fmt(1, 1, 8000, 16), Samples({0, 1000, -1000, 32767})}));

    EXPECT_EQ(clip.Name(), "tick");
    EXPECT_EQ(clip.SampleRate(), 8000);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.FrameCount(), 4);
    EXPECT_FLOAT_EQ(clip.Length(), 4.0f / 8000.0f);
    EXPECT_EQ(clip.Samples(), (std::vector<std::int16_t>{0, 1000, -1000, 32767}));
}

TEST(WavDecoder, ReadsStereoPastUnknownAndOddSizedChunks) {
    // An odd body is followed by a padding byte that its declared size does not count. A decoder
    // that ignored it would look for the next tag one byte too early.
    const Bytes odd{1, 2, 3};
    const AudioClip clip = WavDecoder::Decode(
        "pair", Riff({Chunk("LIST", odd), Fmt(1, 2, 22050, 16), Chunk("junk", odd), Samples({-5, 5, -7, 7, 9, -9})}));

    EXPECT_EQ(clip.Channels(), 2);
    // Six interleaved samples over two channels make three frames, and length counts frames, not
    // samples.
    EXPECT_EQ(clip.FrameCount(), 3);
    EXPECT_EQ(clip.Samples(), (std::vector<std::int16_t>{-5, 5, -7, 7, 9, -9}));
    EXPECT_FLOAT_EQ(clip.Length(), 3.0f / 22050.0f);
}

struct BadFile {
    const char* label;
    Bytes bytes;
    const char* error;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// BadFile. It prints the label in place of the raw bytes.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.label;
}

class WavDecoderRejects : public testing::TestWithParam<BadFile> {};

TEST_P(WavDecoderRejects, WithAMessageSayingWhy) {
    const BadFile& bad = GetParam();
    try {
        WavDecoder::Decode("bad", bad.bytes);
        FAIL() << "decoded " << bad.label;
    } catch (const std::runtime_error& error) {
        // A substring search, so the message may carry more context than the table spells out.
        EXPECT_NE(std::string(error.what()).find(bad.error), std::string::npos)
            << bad.label << ": \"" << error.what() << "\"";
    }
}

// A sound data chunk for the cases that must fail on something else, so the data cannot be what
// raises the error.
const Bytes kTwoFrames = Samples({1, 2});

// Some sizes are chosen with care. In the wrap-around case the data body starts at byte 44, and 44
// + 0xffffffff is 43 in 32 bits, which would pass a naive end check. Two 16-bit channels need a
// block align of 4, so 2 does not fit. Three samples are 6 bytes, one and a half stereo frames.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, WavDecoderRejects,
    testing::Values(
        BadFile{"empty", {}, "not a RIFF WAVE file"},
        BadFile{"header cut short", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A'}, "not a RIFF WAVE file"},
        BadFile{"another RIFF form", Riff({Fmt(1, 1, 8000, 16), kTwoFrames}, "AVI "), "not a RIFF WAVE file"},
        BadFile{"no fmt", Riff({kTwoFrames}), "no 'fmt ' chunk"},
        BadFile{"no data", Riff({Fmt(1, 1, 8000, 16)}), "no 'data' chunk"},
        BadFile{"data longer than the file", Riff({Fmt(1, 1, 8000, 16), Chunk("data", {0, 0}, 1000)}),
                "chunk 'data' runs past the end of the file"},
        BadFile{"size that wraps around", Riff({Fmt(1, 1, 8000, 16), Chunk("data", {0, 0}, 0xffffffff)}),
                "chunk 'data' runs past the end of the file"},
        BadFile{"unprintable chunk tag", Riff({Chunk(std::string("\x01\x02" "ab"), {}, 99)}),
                "chunk '??ab' runs past the end of the file"},
        BadFile{"short fmt", Riff({Chunk("fmt ", Bytes(10, 0)), kTwoFrames}), "'fmt ' chunk is too short"},
        BadFile{"float samples", Riff({Fmt(3, 1, 8000, 32), kTwoFrames}), "unsupported encoding 3"},
        BadFile{"8-bit samples", Riff({Fmt(1, 1, 8000, 8), kTwoFrames}), "sample size of 8 bits"},
        BadFile{"six channels", Riff({Fmt(1, 6, 8000, 16), kTwoFrames}), "unsupported channel count 6"},
        BadFile{"no channels", Riff({Fmt(1, 0, 8000, 16), kTwoFrames}), "unsupported channel count 0"},
        BadFile{"rate 0", Riff({Fmt(1, 1, 0, 16), kTwoFrames}), "implausible sample rate 0"},
        BadFile{"block align not fitting", Riff({Fmt(1, 2, 8000, 16, 2), kTwoFrames}), "block align 2"},
        BadFile{"half a stereo frame", Riff({Fmt(1, 2, 8000, 16), Samples({1, 2, 3})}),
                "not a whole number of frames"},
        BadFile{"empty data", Riff({Fmt(1, 1, 8000, 16), Samples({})}), "no samples"}),
    [](const testing::TestParamInfo<BadFile>& info) {
        std::string name;
        for (const char c : std::string(info.param.label)) {
            // GoogleTest accepts only letters, digits and underscores here, and names must be
            // unique, so labels must still differ after the replacement. The cast matters because
            // isalnum is undefined for negative char values.
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

}  // namespace
