#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

class JetConnection;
class MessageService;
class TSessao;

// A person's numbers by period without a window: the kinds, the person's
// values newest period first, the checks of a save (one value per person,
// kind and period), the save and the delete.
class NumerosPorPeriodo
{
public:
    struct Tipo
    {
        int codigo = 0;
        QString nome;
    };
    struct Valor
    {
        int codigo = 0;  // 0 for a new row
        int tipo = 0;
        QString periodo;  // "YYYY/MM"
        QString valor;    // as typed
        QString nomeTipo;
    };
    enum class Foco { Nenhum, Tipo, Valor, Periodo };

    static const QString kPermissao;

    explicit NumerosPorPeriodo(TSessao &sessao);

    // Every month from December of the year back to January 1990, newest first.
    static QStringList Periodos(int ano);
    QVector<Tipo> Tipos();
    // The person's rows, of one kind (0: all), by period descending.
    QVector<Valor> Valores(int pessoa, int tipo = 0);
    // legenda: the caption of the person's node, for the duplicate message.
    bool Checa(int pessoa, const Valor &v, const QString &legenda, Foco *foco = nullptr);
    // The saved row's code (a changed row keeps its own); 0 when refused or failed.
    int Salva(int pessoa, const Valor &v, const QString &legenda, Foco *foco = nullptr);
    bool Exclui(int codigo);

private:
    TSessao &m_sessao;
    JetConnection &m_db;
    MessageService &m_messages;
};
