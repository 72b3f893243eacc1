#pragma once

#include "mail/ListasDaMensagem.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

class ClockService;
class FonteDePessoa;
class JetConnection;
class MessageService;
class TMainSettings;
struct ValoresDaMensagem;

// The template-variable engine: the text of one catalogue variable for one
// person, from the person's row, the values the composer chose (event, team
// schedule, amount, recipient), the church settings and the database. It
// keeps no state between calls and needs no window: the e-mail composer and
// the letters both drive it.
//
// E-mail mode and letter mode differ only where the letters need it: list
// values begin with the list marker and the long memos are cut to their
// first 200 characters in letter mode.
class MotorDeVariaveis
{
public:
    MotorDeVariaveis(JetConnection &db, const TMainSettings &settings, MessageService &messages,
                     const ClockService &clock);

    // The person of the next calls (null: no person, every person variable empty).
    void SetPessoa(const FonteDePessoa *pessoa) { m_pessoa = pessoa; }
    // The composer's values (null: all empty).
    void SetValores(const ValoresDaMensagem *valores) { m_valores = valores; }
    // The check mode: each variable that comes out empty adds its line, once,
    // to the caller's missing-values list.
    void SetVerificacao(bool ligada, QStringList *faltantes);
    bool Verificando() const { return m_verificando; }
    // While the composer walks its recipients for the check, the transfer
    // letters' churches are not asked for.
    void SetSemPerguntas(bool semPerguntas) { m_semPerguntas = semPerguntas; }

    // The text of a variable; empty for a missing value and an unknown name.
    QString RetornaConteudoVariavel(const QString &variavel, bool paraCarta);

    // The header the callers put on the missing-values list before a run.
    static QStringList CabecalhoDeFaltantes();
    // Whether a variable has a rule (the catalogue's names and <CaminhoFoto>).
    static bool Conhece(const QString &variavel);

private:
    using Regra = std::function<QString(MotorDeVariaveis &, bool paraCarta)>;
    static const QHash<QString, Regra> &regras();
    static void regrasDaPessoa(QHash<QString, Regra> &r);
    static void regrasDeDatasESinais(QHash<QString, Regra> &r);
    static void regrasDeGenero(QHash<QString, Regra> &r);
    static void regrasDeListasDaPessoa(QHash<QString, Regra> &r);
    static void regrasDeMovimentos(QHash<QString, Regra> &r);
    static void regrasDoEvento(QHash<QString, Regra> &r);
    static void regrasDaIgreja(QHash<QString, Regra> &r);
    static void regrasGerais(QHash<QString, Regra> &r);

    QVariant coluna(const QString &nome) const;
    QString texto(const QString &nome) const;
    QDate data(const QString &nome) const;
    int codigoPessoa() const;
    bool temEvento() const;
    // The person whose functions in the event's songs are listed.
    int pessoaDoEvento() const;
    QString genero(const QString &masculino, const QString &feminino) const;
    QString memo(const QString &nome, bool paraCarta) const;
    QString perguntaIgreja(const QString &prompt);
    void anotaFaltante(const QString &variavel);
    const ValoresDaMensagem &valores() const;

    JetConnection &m_db;
    const TMainSettings &m_settings;
    MessageService &m_messages;
    const ClockService &m_clock;
    ListasDaMensagem m_listas;
    const FonteDePessoa *m_pessoa = nullptr;
    const ValoresDaMensagem *m_valores = nullptr;
    bool m_verificando = false;
    bool m_semPerguntas = false;
    QStringList *m_faltantes = nullptr;
};
