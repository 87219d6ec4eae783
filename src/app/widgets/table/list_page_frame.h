#pragma once

#include <QWidget>

#include "app/widgets/common_texts.h"
#include "app/widgets/status_view.h"
#include "app/widgets/table/row_table_model_base.h"
#include "core/load_state.h"

class ListArea;
class Navigator;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RowFilterProxy;

// The frame of a list page: a title bar (back arrow, title, the page's own buttons, refresh), a
// row with the search field ("searchField") and the page's action buttons, an optional filter bar, and the list
// area (loading, table, empty, error, idle). The page gives it a model and its holder's state:
//
//   auto* model = new RowTableModel<CollegeManagement>({
//       {.title = u"اسم الكلية"_s, .text = [](const CollegeManagement& c) { return c.name; },
//        .width = 3, .weight = QFont::Medium},
//       {.title = u"المستخدمين النشطين"_s, .text = [](const auto& c) { return QString::number(c.activeUsers); },
//        .alignment = Qt::AlignCenter, .width = 2},
//       {.title = u"الإجراءات"_s, .alignment = Qt::AlignCenter, .width = 2, .kind = CellKind::Actions,
//        .actions = {RowActions::editButton<CollegeManagement>(),
//                    RowActions::deleteButton<CollegeManagement>([](const auto& c) {
//                        return c.activeUsers + c.activeExams == 0 ? u"danger"_s : u"muted"_s; })}},
//   }, this);
//   auto* frame = new ListPageFrame(navigator, {.title = u"إدارة الكليات"_s, .backLocation = RoutePaths::admin,
//       .searchHint = u"البحث في الكليات..."_s,
//       .noData = {.icon = u"school"_s, .title = u"لا توجد كليات مضافة"_s, .line = u"ابدأ بإضافة كلية جديدة"_s}},
//       this);
//   frame->setModel(model);
//   frame->proxy()->setSearchColumns({0});
//   connect(frame->addActionButton(u"إضافة كلية"_s, u"add"_s), &QPushButton::clicked, this, &Page::openAddDialog);
//   connect(frame, &ListPageFrame::refreshRequested, cubit, &CollegeManagementCubit::loadColleges);
//   connect(frame, &ListPageFrame::retryRequested, cubit, &CollegeManagementCubit::loadColleges);
//   connect(frame, &ListPageFrame::actionTriggered, this, [this, model](int row, const QString& action) {
//       action == RowActions::edit ? openEditDialog(model->row(row)) : confirmDelete(model->row(row)); });
//   // on every state of the holder:
//   if (const auto* loaded = std::get_if<CollegeManagementLoaded>(&cubit->state()))
//       model->setRows(loaded->colleges);
//   frame->showStatus(loadStatusOf<CollegeManagementLoading, CollegeManagementLoaded, CollegeManagementError>(
//       cubit->state()));
class ListPageFrame : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QString title = {};
        // Where the back arrow goes; no arrow when empty.
        QString backLocation = {};
        QString refreshToolTip = CommonTexts::refreshData;
        // No search field when empty.
        QString searchHint = {};
        StatusContent noData = {};
        StatusContent noResults = {.icon = QStringLiteral("search_off"),
                                   .title = CommonTexts::noSearchResults,
                                   .line = CommonTexts::trySearchingOtherWords};
        QString idleText = CommonTexts::startLoading;
        // Every second row tinted, for a long list read across many columns.
        bool zebraRows = false;
        // The body under the title bar scrolls when the window is lower than its header and the
        // list's least height, so a tall header keeps its texts whole.
        bool scrollsWhenLow = false;
    };

    ListPageFrame(Navigator& navigator, const Options& options, QWidget* parent = nullptr);

    // The model of the list; the frame's proxy searches and filters it for the table.
    void setModel(RowTableModelBase* model);
    [[nodiscard]] RowTableModelBase* model() const { return m_model; }
    [[nodiscard]] RowFilterProxy* proxy() const { return m_proxy; }
    void clearSearch();

    // A button beside the search field ("إضافة كلية"); `kind` is its buttonKind ("" for raised).
    QPushButton* addActionButton(const QString& text, const QString& icon, const QString& kind = {});
    // A button of the title bar, before the refresh button ("تنزيل القالب").
    QPushButton* addTitleButton(const QString& text, const QString& icon, const QString& kind = {});
    // A row under the search (drop-downs, sort buttons); replaces an earlier one.
    void setFilterBar(QWidget* bar);
    // A bar over the table, shown with it.
    void setTableBar(QWidget* bar);

    void showStatus(const LoadStatus& status);
    void showNotice(const StatusContent& notice);
    void setEmptyContent(const StatusContent& noData, const StatusContent& noResults);

    // The shown rows, in their order, as CSV rows and as clipboard text.
    [[nodiscard]] QList<QStringList> shownCsvRows(const RowTableModelBase::ExportOptions& options = {}) const;
    [[nodiscard]] QString shownClipboardText(const RowTableModelBase::ExportOptions& options = {}) const;

signals:
    void refreshRequested();
    void retryRequested();
    void searchChanged(const QString& text);
    void actionTriggered(int sourceRow, const QString& action);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void placeTableLastInTabOrder();
    [[nodiscard]] QWidget* scrolling(QWidget* body);
    [[nodiscard]] QWidget* buildTitleBar(Navigator& navigator, const Options& options);
    [[nodiscard]] QWidget* buildSearchRow(const Options& options);

    RowTableModelBase* m_model = nullptr;
    RowFilterProxy* m_proxy;
    QVBoxLayout* m_layout;
    QHBoxLayout* m_titleButtons = nullptr;
    QToolButton* m_refresh = nullptr;
    QHBoxLayout* m_actions = nullptr;
    QLabel* m_title = nullptr;
    QLineEdit* m_search = nullptr;
    QWidget* m_filterBar = nullptr;
    ListArea* m_area;
};
