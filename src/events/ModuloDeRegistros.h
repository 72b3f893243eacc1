#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

class TSessao;

// What the events data modules do alike around a record they edit: ask the
// user, refuse a save naming the box it concerns, require a value, and read or
// write one row of a table. The modules know no window; their pages listen to
// focaCampo to bring the box forward.
class ModuloDeRegistros : public QObject
{
    Q_OBJECT

public:
    // A value the user left out: missing, null or only blanks.
    static bool Vazio(const QVariant &valor);

signals:
    // A save stopped on a box: the page brings it forward ("Nome", "NomeAgenda"...).
    void focaCampo(const QString &campo);

protected:
    ModuloDeRegistros(TSessao &sessao, QObject *parent);

    bool confirma(const QString &texto);
    // Always false: a refusal stops what asked for it.
    bool recusa(const QString &texto, const QString &campo = QString());
    bool requerido(const QVariant &valor, const QString &rotulo, const QString &campo);
    QVariantMap leRegistro(const QString &tabela, int codigo) const;
    // The column names come from the record, which only the module fills.
    int grava(const QString &tabela, const QVariantMap &campos, bool incluindo);

    TSessao &m_sessao;
};
