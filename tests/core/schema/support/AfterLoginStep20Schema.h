#pragma once

#include <QStringList>

// The schema the steps before the login leave (the columns of the first
// database and those of steps BD1 to BD5 and 20) with the few catalogue rows
// of step 20 that the later steps look for.
class AfterLoginStep20Schema
{
public:
    static QStringList Statements();
};
