#pragma once

#include <QSet>
#include <QString>

// What the user gave for his mail account in this run of the program, kept
// in memory only and shared by every composer window: the password (asked
// once per run) and the servers he allowed to take it over a plain connection.
struct CredenciaisDoEmail
{
    bool jaAutenticou = false;
    QString senha;
    QSet<QString> servidoresSemTls;
};
