/*
 * Checks that the scenes under tools/layouts convert to the records shipped as content, and how
 * the conversion treats angles, a missing ground and the sealed copy. Records are compared as JSON
 * text, so a difference in any written field fails the test. The angle test builds its own small
 * scene instead of reading a file.
 */
#include <gmock/gmock.h>

#include "core/data/CompressionHandler.h"
#include "layouts/CCreateMenuMapData.h"
#include "platform/services/Services.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

using namespace CCreateMenuMapData;

SceneNode AuthoringScene(const char* name) {
  // Links are resolved first, so the two steps up start from where the content folder really lies.
  const Path sources = std::filesystem::canonical(Assets::Root() / "content").parent_path().parent_path();
  return *FromJson<SceneNode>(*ReadFile(sources / "tools/layouts" / name), UnknownKeys::Refuse);
}

TEST(Layouts, TheShippedRecordsAreThoseOfTheAuthoringScenes) {
  EXPECT_TRUE(ToJson(setMenuMapData(AuthoringScene("menu.json"))) ==
              ToJson(Assets::Load<CMenuMapData>("content/MenuMapData.json")));
  EXPECT_TRUE(ToJson(*setGameMapData(AuthoringScene("game.json"))) ==
              ToJson(Assets::Load<CGameEnvirnments>("content/GameMapData.json")));
}

TEST(Layouts, AnglesAreTheWorldsExceptForTheMenusGround) {
  // The numbers differ so that each sum shows which turns went into it: 90 of the parent and 20 of
  // its own make 110. The ground adds its 5 to that for the game, 115, but stays at 5 on the menu.
  const SceneNode base{
      .turn = {0, 20, 0}, .type = 0, .nature = NatureType::Water, .ground = LocalPose{.turn = {0, 5, 0}}};
  SceneNode scene{.children = {{.turn = {0, 90, 0}, .children = {base}}}};

  const CMapData onMenu = setMenuMapData(scene).m_MenuMapData.at(0);
  EXPECT_EQ(onMenu.m_eulerAngle.y, 110);
  EXPECT_EQ(onMenu.m_GRot.y, 5);
  EXPECT_EQ(setGameMapData(scene)->m_GameMapDataList.at(0).m_MapDataList.at(0).m_GRot.y, 115);

  // The error names the node by its path of child indexes, so an author can find it in the scene.
  scene.children[0].children[0].ground.reset();
  EXPECT_EQ(setGameMapData(scene).Error(), "children[0].children[0] has no \"ground\"");
}

TEST(Layouts, TheProtectedCopyReadsBackAsThePlainRecords) {
  Services services;
  services.contentKey = "0123456789abcdef0123456789abcdef";
  const ServicesScope scope(services);
  const TemporaryFolder project;
  const std::string json = ToJson(setMenuMapData(AuthoringScene("menu.json")));

  ASSERT_TRUE(SaveDataInJson(project.path(), DataCategories::MenuMap, json));
  EXPECT_EQ(*ReadFile(project.path() / "Resources/MenuMapData.json"), json);
  const Result<std::string> sealed = ReadFile(project.path() / "Resources/MenuMapData_Encrypted.json");
  ASSERT_TRUE(sealed);
  EXPECT_EQ(*CompressionHandler::Unseal(*sealed), json);

  EXPECT_FALSE(SaveDataInJson(project.path(), DataCategories::Level, json));
  // Neither the save that worked nor the refused one may leave a listener behind on this shared
  // event.
  EXPECT_FALSE(CompressionHandler::onProcessDone.HasListeners());
}

}  // namespace
}  // namespace orbitra
