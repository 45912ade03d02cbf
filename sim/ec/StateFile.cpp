/*
 * Saves a list of verb lines as two files and puts the list together again. Saving packs the
 * flash-write lines into binary records, writes them to a contents file, then writes the state
 * that names it, and last deletes contents files the state does not name. Loading reads the whole
 * state, checks its end line when it counts as saved, and swaps the line naming the contents for
 * flash-write lines rebuilt from the records. The checksum ties the two files together: it is part
 * of the contents file's name and is computed again on loading.
 */
#include "ec/StateFile.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace vorn::ecsim {

namespace {

namespace fs = std::filesystem;

const std::string kContentsVerb = "flash-contents";
const std::string kWriteVerb = "flash-write";

// FNV-1a, 64 bits: enough to tell a contents file from another or a cut one.
std::string checksum(const std::string& bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the closing zero; the padding gives every checksum the same length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

void putWord(std::string& out, std::uint32_t value)
{
    // Lowest byte first, whatever the host's byte order: 0x00012345 goes out as 45 23 01 00.
    for (int shift = 0; shift < 32; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

// Undoes putWord. The caller makes sure that four bytes are there.
std::uint32_t wordAt(const std::string& in, std::size_t at)
{
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up could be sign-extended and spoil the bits above it.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(in[at + static_cast<std::size_t>(i)]);
    return value;
}

// "flash-write OFFSET HEX" lines as records of offset, length and bytes.
std::string contentsOf(const std::vector<std::string>& lines)
{
    std::string contents;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string verb, offset, bytes;
        if (!(words >> verb >> offset >> bytes) || verb != kWriteVerb)
            continue;
        putWord(contents, static_cast<std::uint32_t>(std::stoul(offset, nullptr, 0)));
        putWord(contents, static_cast<std::uint32_t>(bytes.size() / 2));
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            contents += static_cast<char>(std::stoul(bytes.substr(i, 2), nullptr, 16));
    }
    return contents;
}

// The records back as "flash-write" lines; false when they do not add up.
bool linesOf(const std::string& contents, std::vector<std::string>& lines)
{
    static const char digits[] = "0123456789abcdef";
    std::size_t at = 0;
    while (at < contents.size()) {
        if (contents.size() - at < 8)
            return false;
        const std::uint32_t offset = wordAt(contents, at);
        const std::uint32_t count = wordAt(contents, at + 4);
        at += 8;
        // Comparing with what is left, rather than adding the count to the position, cannot
        // overflow, however large a count the file holds.
        if (contents.size() - at < count)
            return false;
        // A record longer than a line may carry is split: 2500 bytes at offset 4096 give lines at
        // 4096, 5120 and 6144 with 1024, 1024 and 452 bytes. A count of zero gives no line.
        for (std::uint32_t done = 0; done < count;) {
            std::string bytes;
            const std::uint32_t start = done;
            for (; done < count && done - start < kFlashWriteLineBytes; ++done, ++at) {
                const auto byte = static_cast<unsigned char>(contents[at]);
                bytes += digits[byte >> 4];
                bytes += digits[byte & 0xF];
            }
            lines.push_back(kWriteVerb + " " + std::to_string(offset + start) + " " + bytes);
        }
    }
    return true;
}

bool writeWhole(const std::string& path, const std::string& text)
{
    const std::string written = path + ".new";
    std::ofstream file(written, std::ios::trunc | std::ios::binary);
    file << text;
    file.close();
    // Closing flushes the stream, so only now does it show whether the bytes were taken; a failed
    // write must not replace the old file.
    if (!file || std::rename(written.c_str(), path.c_str()) != 0) {
        std::remove(written.c_str());
        return false;
    }
    return true;
}

// The contents files of earlier saves of the state, but for the one kept.
void removeOtherContents(const fs::path& state, const std::string& kept)
{
    std::error_code failure;
    const std::string prefix = state.filename().string() + ".";
    // A bare file name has no parent path, hence the dot. Failures are not reported, as the new
    // state is already in place.
    for (const fs::directory_entry& entry : fs::directory_iterator(state.parent_path().empty() ? "." : state.parent_path(), failure)) {
        const std::string name = entry.path().filename().string();
        // For a state named pc.state this matches pc.state.0123456789abcdef.flash. An empty kept
        // equals no file name, so then all the matches go.
        if (name != kept && name.rfind(prefix, 0) == 0 && entry.path().extension() == ".flash")
            fs::remove(entry.path(), failure);
    }
}

bool readContents(const fs::path& state, const std::string& line, std::vector<std::string>& lines)
{
    std::istringstream words(line);
    std::string verb, name, sum;
    // The contents file is looked for beside the state only, so a name with a slash is refused.
    if (!(words >> verb >> name >> sum) || name.find('/') != std::string::npos)
        return false;
    std::ifstream file(state.parent_path() / name, std::ios::binary);
    const std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return file && checksum(contents) == sum && linesOf(contents, lines);
}

} // namespace

bool writeStateFile(const std::string& path, const std::vector<std::string>& lines, std::string& error)
{
    const fs::path state(path);
    const std::string contents = contentsOf(lines);
    const std::string contentsName = state.filename().string() + "." + checksum(contents) + ".flash";
    std::string text;
    // One contents file holds all the flash-write lines, so the first gives way to the line naming
    // it and the later ones are dropped.
    bool contentsNamed = false;
    for (const std::string& line : lines) {
        if (line.rfind(kWriteVerb + " ", 0) != 0)
            text += line + "\n";
        else if (!contentsNamed) {
            text += kContentsVerb + " " + contentsName + " " + checksum(contents) + "\n";
            contentsNamed = true;
        }
    }
    text += std::string(kStateEnd) + "\n";
    // Contents first: until the state itself is renamed, the old state and the contents it names
    // are both still there, so a stop in between leaves a pair that loads.
    if ((contentsNamed && !writeWhole((state.parent_path() / contentsName).string(), contents))
        || !writeWhole(path, text)) {
        error = "cannot write " + path;
        return false;
    }
    removeOtherContents(state, contentsNamed ? contentsName : std::string());
    return true;
}

bool readStateFile(const std::string& path, bool mustBeSaved, std::vector<std::string>& lines, std::string& error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot read " + path;
        return false;
    }
    std::vector<std::string> read;
    for (std::string line; std::getline(file, line);)
        read.push_back(line);
    const bool saved = mustBeSaved || (!read.empty() && read.front() == kStateHeader);
    if (saved && (read.empty() || read.back() != kStateEnd)) {
        error = path + " is not a whole saved state: it was cut short";
        return false;
    }
    // The lines are appended, and on a failure those before the contents line are already handed
    // over, so the caller may use them only when the result is true.
    for (const std::string& line : read) {
        if (line.rfind(kContentsVerb + " ", 0) != 0)
            lines.push_back(line);
        else if (!readContents(fs::path(path), line, lines)) {
            error = path + " is not a whole saved state: the chip's contents that it names are missing or damaged";
            return false;
        }
    }
    return true;
}

} // namespace vorn::ecsim
