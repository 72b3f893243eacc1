#pragma once

#include <QCompleter>

#include <functional>

class QLineEdit;
class QStringListModel;

// Offers, as a box is typed into, the names or values already registered that
// begin with what was typed (without regard to case), read from the database
// for that beginning alone: a church of many thousands never holds every name.
// What was read for a beginning serves while the text goes on beginning with it.
class CompletaAoDigitar : public QCompleter
{
    Q_OBJECT

public:
    // The names or values, in their order, that begin with a text.
    using Leitor = std::function<QStringList(const QString &inicio)>;

    CompletaAoDigitar(QLineEdit *caixa, Leitor le);

    // Forgets what was read, so that the next letter typed also finds what
    // was registered since.
    void Esquece();

private:
    void aoDigitar(const QString &texto);

    Leitor m_le;
    QStringListModel *m_oferta;
    QString m_lido;  // the beginning read for; empty when none was
};
