#pragma once

#include <QCompleter>

#include <functional>

class QLineEdit;
class QStringListModel;

// Offers, as a name is typed into its box, the registered names that begin
// with what was typed (without regard to case), read from the database for
// that beginning alone: a church of many thousands never holds every name.
// The names read for a beginning serve while the text goes on beginning with it.
class CompletaNomes : public QCompleter
{
    Q_OBJECT

public:
    // The names, in their order, that begin with a text.
    using Leitor = std::function<QStringList(const QString &inicio)>;

    CompletaNomes(QLineEdit *caixa, Leitor leNomes);

    // Forgets the names read, so that the next letter typed also finds the
    // people registered since.
    void Esquece();

private:
    void aoDigitar(const QString &texto);

    Leitor m_leNomes;
    QStringListModel *m_nomes;
    QString m_lido;  // the beginning the names were read for; empty when none were
};
