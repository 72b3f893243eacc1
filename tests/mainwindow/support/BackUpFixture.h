/*
 * Builds a throwaway program folder and wires a BackUpQuorvelle to it through a Contexto carrying
 * the session, settings, messages and clock. The lambdas and pointers in that context refer to the
 * fixture's own members, so declaration order matters: destruction runs backwards, and backUp goes
 * before sessao, sessao before db. A test adds files with escreve, queues its answers in messages,
 * runs backUp and then reads its log, the messages and the status texts.
 */
#pragma once

#include "ReferenceTables.h"

#include "core/db/JetConnection.h"
#include "core/mainsettings/TMainSettings.h"
#include "core/security/TPermissoesFixas.h"
#include "core/security/TSessao.h"
#include "core/services/ClockService.h"
#include "core/services/ScriptedMessageService.h"
#include "mainwindow/backup/BackUpQuorvelle.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A program folder with both settings files, a database holding the people
// table, the document folders and a backup location, and the backup of it.
class BackUpFixture
{
public:
    BackUpFixture()
        : settings(pasta())
    {
        escreve(QStringLiteral("Quorvelle.ini"), "[BD]\nCaminho=Quorvelle.mdb\n");
        escreve(QStringLiteral("QuorvelleRemoto.ini"), "[BD]\nOpcaoBackUp=S\n");
        JetConnection::CreateDatabase(pasta() + QStringLiteral("Quorvelle.mdb"));
        db.Open(pasta() + QStringLiteral("Quorvelle.mdb"));
        ReferenceTables::Create(db, {QStringLiteral("Participantes")});
        settings.SetLocalBackUp(pasta() + QStringLiteral("Destino"));
        settings.SetPastaHarmonia(pasta() + QStringLiteral("Arquivos/Harmonias/"));
        QDir().mkpath(settings.LocalBackUp());
        auto set = std::make_unique<TPermissoesFixas>(messages, QSet<QString>{}, true);
        TSessao::Servicos servicos;
        // Reads servidor at each call, so a test may change the server time after construction.
        servicos.dataHoraSistema = [this] { return servidor; };
        sessao = std::make_unique<TSessao>(db, messages, TSessao::UsuarioLogado{1, "admin", "Maria"}, std::move(set),
                                           servicos);
        BackUpQuorvelle::Contexto c(*sessao, settings);
        c.services.messages = &messages;
        c.services.clock = &clock;
        c.localIniPath = pasta() + QStringLiteral("Quorvelle.ini");
        c.sharedIniPath = pasta() + QStringLiteral("QuorvelleRemoto.ini");
        c.status = [this](const QString &text) { status << text; };
        backUp = std::make_unique<BackUpQuorvelle>(std::move(c));
    }

    QString pasta() const { return dir.path() + QLatin1Char('/'); }

    void escreve(const QString &relative, const QByteArray &data) const
    {
        const QString path = pasta() + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(data);
    }

    QString pastaDoBackUp() const { return settings.LocalBackUp() + QStringLiteral("/2026-01-15 10-00"); }

    // Declared before settings because the constructor calls pasta() to initialise settings.
    QTemporaryDir dir;
    ScriptedMessageService messages;
    // Half a minute behind servidor on purpose: this clock names the folder "10-00", while the
    // server's 10:01:02 is the time logged and recorded, so mixing the two up would show.
    FixedClock clock{QDateTime(QDate(2026, 1, 15), QTime(10, 0, 30))};
    QDateTime servidor{QDate(2026, 1, 15), QTime(10, 1, 2)};
    TMainSettings settings;
    JetConnection db;
    std::unique_ptr<TSessao> sessao;
    std::unique_ptr<BackUpQuorvelle> backUp;
    QStringList status;
};
