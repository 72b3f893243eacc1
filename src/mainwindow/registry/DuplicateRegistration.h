#pragma once

#include <QHash>
#include <QString>

#include <stdexcept>

// A registration point refuses a second registration of one key: two
// subsystems claiming one page, menu or node kind is a fault of the
// program's wiring, found at start-up rather than hidden by the later one
// silently winning.
class DuplicateRegistration : public std::logic_error
{
public:
    DuplicateRegistration(const QString &ponto, const QString &chave)
        : std::logic_error(QStringLiteral("Registro em dobro em %1: \"%2\".").arg(ponto, chave).toStdString())
    {
    }

    // Inserts the value under a key the table does not hold yet.
    template <typename Key, typename Value>
    static void Insere(QHash<Key, Value> &tabela, const Key &chave, Value valor, const QString &ponto,
                       const QString &nomeDaChave)
    {
        if (tabela.contains(chave))
            throw DuplicateRegistration(ponto, nomeDaChave);
        tabela.insert(chave, std::move(valor));
    }
};
