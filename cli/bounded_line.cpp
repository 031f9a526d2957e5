#include "cli/bounded_line.h"

TLineRead ReadBoundedLine(std::istream& in, std::string& line, std::size_t maxBytes) {
    line.clear();
    bool anything = false;
    char chunk[4096];
    for (;;) {
        // Stops after a line break (taken, not stored), at the end, on an
        // error, or with a full chunk (failbit without eofbit).
        in.getline(chunk, sizeof chunk);
        if (in.bad()) return TLineRead::Failed;
        const auto taken = static_cast<std::size_t>(in.gcount());
        const bool chunkFull = in.fail() && !in.eof();
        const bool lineBreak = !in.fail() && !in.eof();
        const std::size_t stored = lineBreak ? taken - 1 : taken;
        anything = anything || taken > 0;
        if (line.size() + stored > maxBytes) return TLineRead::TooLong;
        line.append(chunk, stored);
        if (chunkFull) {
            in.clear();
            continue;
        }
        if (lineBreak) return TLineRead::Line;
        return anything ? TLineRead::Line : TLineRead::End;  // the end of the text
    }
}
