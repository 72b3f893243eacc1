#pragma once

#include <QString>

class JetConnection;

// The name of one person of the church by her code, read alone: what a box
// of every person shows before its list is opened. Empty for no such person.
QString NomeDaPessoa(JetConnection &db, int codigo);
