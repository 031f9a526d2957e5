#pragma once
// Runs the built quenlor-cli and collects what it prints.

#include <string>
#include <vector>

struct TCliRun {
    int status = -1;  // exit status
    std::string out;
    std::string err;
};

TCliRun RunCli(const std::vector<std::string>& args);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);
