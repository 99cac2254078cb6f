#include "support/test_support.h"

#include <QDir>

namespace tw::test {

QString fixture(const QString& name)
{
    return QDir(QStringLiteral(TW_TEST_DATA_DIR)).filePath(name);
}
QString assetDir()
{
    return QStringLiteral(TW_ASSET_DIR);
}
QString binDir()
{
    return QStringLiteral(TW_BIN_DIR);
}

TempHome::TempHome()
{
    m_dir.setAutoRemove(true);
}
QString TempHome::file(const QString& name) const
{
    return QDir(m_dir.path()).filePath(name);
}

} // namespace tw::test
