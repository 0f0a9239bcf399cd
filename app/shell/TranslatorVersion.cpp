/*
 * Reports the translator library's version, or the result of a query installed with
 * SetTranslatorVersionQuery in its place; installing an empty query brings the library back.
 */
#include "TranslatorVersion.h"

#include <utility>

#include "tessdec.h"

namespace {

std::function<int()>& Query()
{
    static std::function<int()> query;
    return query;
}

int LibraryVersion()
{
    return CV_TranVersion();
}

}  // namespace

int TranslatorVersion()
{
    return Query() ? Query()() : LibraryVersion();
}

void SetTranslatorVersionQuery(std::function<int()> query)
{
    Query() = std::move(query);
}
