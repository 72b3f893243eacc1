// Writes the database that a new installation starts with: the schema before
// the first upgrade step, which the program brings forward at its first start.

#include "core/db/DbError.h"
#include "core/schema/BaseSchema.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s <arquivo.mdb>\n", argv[0]);
        return 2;
    }
    const QString path = QFile::decodeName(argv[1]);
    QFile::remove(path);
    try {
        BaseSchema::CreateDatabase(path);
    } catch (const DbError &error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.message()));
        return 1;
    }
    return 0;
}
