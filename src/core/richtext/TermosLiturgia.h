#pragma once

#include "core/db/JetDataset.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class TSessao;

// The liturgy terms (table TiposItemLiturgia): the data set the register
// window edits and the editor's completion reads, with their rules. A term's
// name is unique, compared as the database compares text (case ignored).
class TermosLiturgia : public QObject
{
    Q_OBJECT

public:
    static const QString kProcesso;

    explicit TermosLiturgia(TSessao &sessao, QObject *parent = nullptr);

    JetDataset &cdsTiposItemLiturgia() { return m_termos; }
    // Reads the terms again from the database, in name order.
    void Abre();
    // The terms' names as the database now holds them, in name order.
    QStringList Nomes();

    // "Inclui Termo no Banco de Dados": appends the text as a term, unless a
    // term of that name (case ignored) exists: then "Este termo já foi
    // incluído!" and nothing is written. The text is trimmed; more than one
    // line, or more than the column holds, is refused with a message.
    // True when the term was added.
    bool IncluiDoEditor(const QString &selecionado);

    // The register's save: refused (with the repeated-value message, the name
    // box brought forward) when another term has the name; otherwise written
    // at once and the terms read again.
    bool Salva(const std::function<void()> &focaNome = {});
    // The register's delete: needs the permission and the user's yes.
    bool Exclui();

private:
    bool aplica();

    TSessao &m_sessao;
    JetDataset m_termos;
};
