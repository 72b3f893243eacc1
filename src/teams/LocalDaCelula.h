#pragma once

#include <QPair>
#include <QString>
#include <QVector>
#include <QVariantMap>

class JetConnection;

// Where a cell meets (" Local de reunião "): in the church ("I", a room or
// building of the church), at a member's residence ("P"), at the address
// typed ("E"), or at changing places ("V"). Choosing the kind clears the
// address; choosing the residence copies the person's address into it.
// It knows no window: it gives the fields and values the cell record takes.
class LocalDaCelula
{
public:
    struct Caixas
    {
        bool igreja = false;      // the church place box (CodLocal)
        bool residencia = false;  // the residence box (CodParticRes)
    };

    explicit LocalDaCelula(JetConnection &db) : m_db(db) {}

    static Caixas CaixasDoTipo(const QString &tipoLocal);
    // Every address field of the cell, emptied.
    static QVariantMap EnderecoLimpo();
    // The person's address in the cell's fields, each cut to the width the
    // cell's column holds (a residence's street may be longer).
    QVariantMap EnderecoDaPessoa(int pessoa) const;
    // (code, name) lists of the boxes, by name: the church's rooms and
    // buildings, every other cell (active or not), the people.
    QVector<QPair<int, QString>> LocaisDaIgreja() const;
    QVector<QPair<int, QString>> OutrasCelulas(int celula) const;
    QVector<QPair<int, QString>> Pessoas() const;
    // The name of one person, without the list.
    QString NomeDaPessoa(int codigo) const;

private:
    QVector<QPair<int, QString>> lista(const QString &sql, const QVariantMap &params = {}) const;

    JetConnection &m_db;
};
