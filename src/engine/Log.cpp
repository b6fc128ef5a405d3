/*
 * Passes each distinct problem to standard error once, and writes developer tags and texts to the
 * standard log in builds without NDEBUG.
 */
#include "engine/Log.h"

#include <algorithm>
#include <iostream>

namespace clinic {

void Log::report(const std::string& problem)
{
    if (std::ranges::find(reported, problem) != reported.end())
        return;
    reported.push_back(problem);
    std::cerr << "pocket-clinic: " << problem << '\n';
}

void logDebug([[maybe_unused]] const char* tag, [[maybe_unused]] const char* text)
{
#ifndef NDEBUG
    std::clog << tag << ": " << text << '\n';
#endif
}

} // namespace clinic
