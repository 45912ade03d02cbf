// ecsimctl: sends one verb to ecsimd and prints the answer.
//   ecsimctl [--socket PATH] VERB [ARGUMENT...]
//   ecsimctl [--socket PATH] save FILE | load FILE | flash-save FILE
// Exit code 0 done, 1 the verb failed, 2 usage or no daemon.
#include "ec/EcSimClient.h"
#include "ec/StateFile.h"
#include "ec/WireProtocol.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vorn::ecsim::EcSimClient;
using vorn::ecsim::VerbAnswer;

int usage()
{
    std::cerr << "usage: ecsimctl [--socket PATH] VERB [ARGUMENT...]\n"
                 "       ecsimctl [--socket PATH] save FILE | load FILE | flash-save FILE\n"
                 "  PATH defaults to $" << vorn::ecsim::wire::kSocketVariable << "\n";
    return 2;
}

int unreachable()
{
    std::cerr << "ecsimctl: the simulated EC does not answer\n";
    return 2;
}

int failed(const std::string& message)
{
    std::cerr << "ecsimctl: " << message << "\n";
    return 1;
}

// The file is written and read here, with the caller's rights, not by the daemon.
int save(EcSimClient& client, const std::string& path)
{
    VerbAnswer answer;
    if (!client.send("state", answer))
        return unreachable();
    std::string error;
    return vorn::ecsim::writeStateFile(path, answer.lines, error) ? 0 : failed(error);
}

// The SPI chip's contents as a raw image.
int flashSave(EcSimClient& client, const std::string& path)
{
    VerbAnswer answer;
    if (!client.send("flash-read", answer))
        return unreachable();
    if (!answer.ok)
        return failed(answer.lines.front());
    // Opened only once the daemon has answered, so a refused verb leaves an existing file
    // untouched. Binary mode keeps the bytes from being translated.
    std::ofstream file(path, std::ios::trunc | std::ios::binary);
    for (const std::string& line : answer.lines) {
        std::istringstream bytes(line);
        // Bytes are hexadecimal and separated by blanks: "0a ff" writes 0x0A and 0xFF.
        for (std::string byte; bytes >> byte;)
            file.put(static_cast<char>(std::stoul(byte, nullptr, 16)));
    }
    // Closing flushes the rest, so the test below covers a failed open, write or flush alike.
    file.close();
    return file ? 0 : failed("cannot write " + path);
}

int load(EcSimClient& client, const std::string& path)
{
    std::vector<std::string> lines;
    std::string error;
    // Read before the reset is sent, so that an unreadable file leaves the EC as it was.
    if (!vorn::ecsim::readStateFile(path, false, lines, error))
        return failed(error);
    VerbAnswer answer;
    if (!client.send("reset", answer))
        return unreachable();
    // Counts from 1 for the message: a refusal of the third entry is reported as PATH:3. Loading
    // stops there, and the verbs before it have already taken effect.
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        if (!client.send(lines[number - 1], answer))
            return unreachable();
        if (!answer.ok)
            return failed(path + ":" + std::to_string(number) + ": " + answer.lines.front());
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* fromEnvironment = std::getenv(vorn::ecsim::wire::kSocketVariable);
    std::string socketPath = fromEnvironment ? fromEnvironment : "";
    std::vector<std::string> words(argv + 1, argv + argc);
    // The option counts only in front of the verb and overrides the environment. Both words are
    // removed, so words[0] is the verb from here on.
    if (words.size() >= 2 && words[0] == "--socket") {
        socketPath = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (words.empty() || socketPath.empty())
        return usage();

    EcSimClient client;
    if (!client.connect(socketPath))
        return unreachable();
    // The word count is part of the match: save, load or flash-save with another number of words
    // goes to the daemon as an ordinary verb.
    if (words[0] == "flash-save" && words.size() == 2)
        return flashSave(client, words[1]);
    if ((words[0] == "save" || words[0] == "load") && words.size() == 2)
        return words[0] == "save" ? save(client, words[1]) : load(client, words[1]);

    std::string line;
    // Joins with single blanks: the words a, b and c become "a b c". The shell's quoting is
    // already gone, so an argument with a blank inside looks like two.
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + word;
    VerbAnswer answer;
    if (!client.send(line, answer))
        return unreachable();
    // The reason goes to standard error, which keeps standard output for answers alone.
    if (!answer.ok)
        return failed(answer.lines.front());
    for (const std::string& answerLine : answer.lines)
        std::cout << answerLine << "\n";
    return 0;
}
