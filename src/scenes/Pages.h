#pragma once

#include <string_view>

#include "core/pages/CUIPage.h"
#include "platform/ui/Layout.h"

namespace orbitra {

/// A hidden page on `canvas`, from its layout. It is drawn over the pages that were added before it.
template <class Page>
Page& AddPage(Object& canvas, std::string_view layout, EUIPageId id) {
  Object& object = BuildLayout(canvas, layout, [id](Object& page) {
    page.SetActive(false);
    page.Add<Page>().m_pageID = id;
  });
  return object.Require<Page>();
}

/// The pages directly on `canvas`, in order.
inline std::vector<Ref<CUIPage>> PagesOn(const Object& canvas) {
  std::vector<Ref<CUIPage>> pages;
  for (const Object* child : canvas.Children()) {
    if (auto* page = child->Get<CUIPage>()) pages.emplace_back(page);
  }
  return pages;
}

}  // namespace orbitra
